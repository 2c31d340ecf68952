/*
 * Drives one slot of the save and load dialog. What a click does depends first on whether the
 * dialog is open for saving, then on whether this slot is empty; the file work itself is left to
 * SaveLoadController. The slot's id, its empty flag and its automatic flag must describe the same
 * file, and ResetSlot clears them together before the slot is used anew.
 */
#include "services/gameservices/saves/save_load_slot_ios.h"

#include "economy/wallet/user_inventory.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "platform/storage/files.h"
#include "scene/constants.h"
#include "services/gameservices/saves/save_load_controller.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(SaveLoadSlotIOS, Component);

namespace {

/// A save may come from anywhere, so its texts are never read as markup.
void ShowPlain(Text& label, std::string text) {
  label.markup = false;
  label.text = std::move(text);
}

}  // namespace

void SaveLoadSlotIOS::Describe(ClassInfo<SaveLoadSlotIOS>& info) {
  info.Field("slotID", &SaveLoadSlotIOS::slotID)
      .Field("autoSave", &SaveLoadSlotIOS::autoSave)
      .Field("fullSlotObj", &SaveLoadSlotIOS::fullSlotObj)
      .Field("emptySlotObj", &SaveLoadSlotIOS::emptySlotObj)
      .Field("deviceName", &SaveLoadSlotIOS::deviceName)
      .Field("dateSaved", &SaveLoadSlotIOS::dateSaved)
      .Field("levelTxt", &SaveLoadSlotIOS::levelTxt)
      .Field("coinsTxt", &SaveLoadSlotIOS::coinsTxt)
      .Field("hintsTxt", &SaveLoadSlotIOS::hintsTxt)
      .Field("skipsTxt", &SaveLoadSlotIOS::skipsTxt)
      .Operation("ButtonClick", &SaveLoadSlotIOS::ButtonClick);
}

int SaveLoadSlotIOS::ReturnId() {
  // Counts up to the first gap: with files for slots 0, 1 and 3 it returns 2, so the number of a
  // deleted file is used again.
  int id = 0;
  while (Files::Exists(SaveLoadController::SlotFile(id))) ++id;
  Log::Info("CloudSave, first available slot id: {}", id);
  return id;
}

void SaveLoadSlotIOS::OnStart() {
  if (const Ref<Button> button = Get<Button>()) button->onClick.Add(this, &SaveLoadSlotIOS::ButtonClick);
}

void SaveLoadSlotIOS::ButtonClick() {
  if (!Constants::saveDialogActive) {
    SaveLoadController::instance->SetCustomSaveFromFile(slotID, autoSave);
  } else if (emptySlot) {
    slotID = ReturnId();
    SaveLoadController::instance->SaveGameToFileSlot(slotID, false);
  } else {
    // Stored before the dialog is raised, so that whatever answers the event at once already finds
    // the slot to replace.
    Constants::tempActiveSlot = slotID;
    UIManager::showDialog.Raise(DialogIDs::ReplaceProgressDialog);
  }
}

void SaveLoadSlotIOS::SetUpSlotState(bool state) {
  // The argument means full, the opposite of the field.
  emptySlot = !state;
  fullSlotObj->SetActive(state);
  emptySlotObj->SetActive(!state);
  object->SetActive(true);
}

void SaveLoadSlotIOS::ResetSlot() {
  // No saved slot has this number, because ReturnId starts at 0.
  slotID = -1;
  emptySlot = true;
  autoSave = false;
  fullSlotObj->SetActive(false);
  // Both views go off, and the whole slot stays hidden until SetUpSlotState shows it again.
  emptySlotObj->SetActive(false);
  DisableSlot();
}

void SaveLoadSlotIOS::SetSlotData(const AndroidCloudSaveLoad::GoogleCloudPrefs& data,
                                  const UserInventory& userInventory) {
  // autoSave must be set before this call, or the suffix is wrong. The three texts come straight
  // from the record and go through ShowPlain; the balances are numbers and need no such care.
  ShowPlain(*deviceName, data.deviceId + (autoSave ? "_AutoSave" : ""));
  ShowPlain(*dateSaved, data.timeOfSave);
  ShowPlain(*levelTxt, data.currentLevel);
  coinsTxt->text = std::to_string(userInventory.coinsBalance);
  hintsTxt->text = std::to_string(userInventory.hintsBalance);
  skipsTxt->text = std::to_string(userInventory.skipsBalance);
}
