// SaveLoadIOSDialog: the list of saved games on this device, to save into or to load from.
#pragma once

#include "engine/core/component.h"

class SaveLoadSlotIOS;
class UserInventory;

class SaveLoadIOSDialog : public Component {
 public:
  static void Describe(ClassInfo<SaveLoadIOSDialog>& info);

  void OnEnable() override;

 private:
  Ref<SaveLoadSlotIOS> autoSaveSlot;
  std::vector<Ref<SaveLoadSlotIOS>> slots;
  /// Holds a slot's balances while they are shown. Never the player's own wallet.
  Ref<UserInventory> userInventory;
  Ref<SceneObject> saveTitle, loadTitle;
};
