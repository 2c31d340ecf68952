// SaveLoadIOSDialog: the list of saved games on this device, to save into or to load from.
#pragma once

#include "engine/core/component.h"

class SaveLoadSlotIOS;

class SaveLoadIOSDialog : public Component {
 public:
  static void Describe(ClassInfo<SaveLoadIOSDialog>& info);

  void OnEnable() override;

 private:
  Ref<SaveLoadSlotIOS> autoSaveSlot;
  std::vector<Ref<SaveLoadSlotIOS>> slots;
  Ref<SceneObject> saveTitle, loadTitle;
};
