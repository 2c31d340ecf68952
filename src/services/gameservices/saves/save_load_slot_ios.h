// One slot of the save and load dialog: empty, or showing the save that it holds.
#pragma once

#include "engine/core/component.h"
#include "services/gameservices/saves/android_cloud_save_load.h"

class Text;
class UserInventory;

class SaveLoadSlotIOS : public Component {
 public:
  static void Describe(ClassInfo<SaveLoadSlotIOS>& info);
  /// The lowest slot number that has no file.
  static int ReturnId();

  void OnStart() override;

  /// Loads; or, while the dialog is for saving, saves into an empty slot and asks before replacing a full one.
  void ButtonClick();
  /// Shows the slot, full or empty.
  void SetUpSlotState(bool state);
  void DisableSlot() { object->SetActive(false); }
  void ResetSlot();
  /// `userInventory` holds the record's balances.
  void SetSlotData(const AndroidCloudSaveLoad::GoogleCloudPrefs& data, const UserInventory& userInventory);

  int slotID = -1;
  bool emptySlot = true;
  bool autoSave = false;

 private:
  Ref<SceneObject> fullSlotObj, emptySlotObj;
  Ref<Text> deviceName, dateSaved, levelTxt, coinsTxt, hintsTxt, skipsTxt;
};
