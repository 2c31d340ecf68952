/*
 * Fills the list of save slots from the files on the device each time the dialog is enabled, for
 * saving or for loading according to Constants::saveDialogActive.
 */
#include "ui/dialogs/small/save_load_ios_dialog.h"

#include "economy/wallet/user_inventory.h"
#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "scene/constants.h"
#include "services/gameservices/saves/save_load_controller.h"
#include "services/gameservices/saves/save_load_slot_ios.h"

namespace {

void FillFromFile(SaveLoadSlotIOS& slot, int id, bool autoSave) {
  const std::filesystem::path file = SaveLoadController::SlotFile(id, autoSave);
  if (!Files::Exists(file)) return;
  const auto record = SaveLoadController::ReturnDataForSlot(file);
  if (!record) {
    // Set aside before returning, and the slot is left as ResetSlot made it, so an unreadable save
    // is treated like an empty slot.
    Files::SetAside(file, "it holds no save");
    Platform::Get().device.ShowToast("That save cannot be read. Your progress is unchanged.");
    return;
  }
  // A wallet of its own: looking at a save must not touch the player's balances.
  UserInventory balances;
  ReadJson(balances, record->inventoryJson);
  slot.slotID = id;
  slot.autoSave = autoSave;
  slot.SetSlotData(*record, balances);
  slot.SetUpSlotState(true);
}

}  // namespace

REGISTER_CLASS(SaveLoadIOSDialog, Component);

void SaveLoadIOSDialog::Describe(ClassInfo<SaveLoadIOSDialog>& info) {
  info.Field("autoSaveSlot", &SaveLoadIOSDialog::autoSaveSlot)
      .Field("slots", &SaveLoadIOSDialog::slots)
      .Field("saveTitle", &SaveLoadIOSDialog::saveTitle)
      .Field("loadTitle", &SaveLoadIOSDialog::loadTitle);
}

void SaveLoadIOSDialog::OnEnable() {
  const bool saving = Constants::saveDialogActive;
  saveTitle->SetActive(saving);
  loadTitle->SetActive(!saving);
  autoSaveSlot->ResetSlot();
  // The automatic save is offered only for loading. Its id 0 does not clash with the first manual
  // slot, because the autoSave flag also goes into the file lookup.
  if (!saving) FillFromFile(*autoSaveSlot, 0, true);
  for (int i = 0; i < std::ssize(slots); ++i) {
    SaveLoadSlotIOS& slot = *slots[i];
    slot.ResetSlot();
    // The position in the list is the slot's id, so reordering the slots would pair them with
    // other files.
    FillFromFile(slot, i, false);
    // If slot 1 is empty, saving sets it up as a free slot, while loading disables it, as there is
    // nothing to load.
    if (slot.emptySlot) saving ? slot.SetUpSlotState(false) : slot.DisableSlot();
  }
}
