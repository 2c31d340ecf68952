/*
 * Saves the game's record into slot files and applies one again, from a slot file or from raw
 * bytes. Both ways of loading meet in Apply, which passes a parsed record on and shows a toast
 * when there is none or it is refused. A load, and a save that is not automatic, raises an
 * overlay; its timed removal also closes the slot dialogs, and the flag that OpenSlots sets
 * decides which dialog follows.
 */
#include "services/gameservices/saves/save_load_controller.h"

#include "economy/wallet/user_inventory.h"
#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "scene/constants.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"

REGISTER_CLASS(SaveLoadController, Component);

namespace {

using Record = AndroidCloudSaveLoad::GoogleCloudPrefs;

constexpr double kLoaderSeconds = 1;

bool Apply(const std::optional<Record>& record) {
  if (record && AndroidCloudSaveLoad::instance->LoadFromSave(*record)) return true;
  Platform::Get().device.ShowToast("That save cannot be read. Your progress is unchanged.");
  return false;
}

}  // namespace

void SaveLoadController::Describe(ClassInfo<SaveLoadController>& info) {
  info.Field("userInventory", &SaveLoadController::userInventory)
      .Field("saveLoader", &SaveLoadController::saveLoader)
      .Operation("OpenSlots", &SaveLoadController::OpenSlots)
      .Operation("CloudActivated", &SaveLoadController::CloudActivated);
}

std::filesystem::path SaveLoadController::SlotFile(int fileIndex, bool autoSave) {
  // Slot 3 gives playerInfo3.dat; the automatic save gives playerInfoAutoSave.dat whatever the
  // index is.
  return Platform::Get().dataFolder /
         fmt::format("playerInfo{}.dat", autoSave ? "AutoSave" : std::to_string(fileIndex));
}

std::optional<Record> SaveLoadController::ReturnDataForSlot(const std::filesystem::path& filePath) {
  if (Files::Exists(filePath)) return ReadSaveRecord<Record>(Files::Read(filePath).value_or(""));
  Log::Info("CloudSave, ERROR ne postoji fajl na putanji : {}", filePath.string());
  return std::nullopt;
}

void SaveLoadController::OnCreate() {
  // A later copy removes itself, so that the first one, which lives on across scenes, stays the
  // instance.
  if (instance) return object->Destroy();
  instance = this;
  object->KeepAcrossScenes();
}

void SaveLoadController::OpenSlots(bool saving) {
  Constants::saveDialogActive = saving;
  UIManager::ReplaceDialog(DialogIDs::MainSettings, DialogIDs::SaveLoadDialog);
}

void SaveLoadController::SaveGameToFileSlot(int fileIndex, bool autoSave) {
  if (!autoSave) ShowLoaderBriefly();
  const std::filesystem::path file = SlotFile(fileIndex, autoSave);
  // A file that exists but does not parse is set aside before the new save is written. If that
  // fails, the || skips the write, so the damaged file is not written over, and the player sees
  // the toast.
  const bool isDamaged = Files::Exists(file) && !ReturnDataForSlot(file);
  if ((isDamaged && !Files::SetAside(file, "it holds no save")) || !Files::Write(file, GetCustomSaveData())) {
    Platform::Get().device.ShowToast("Your progress could not be saved.");
  }
}

void SaveLoadController::SetCustomSaveFromFile(int fileIndex, bool autoSave) {
  ShowLoaderBriefly();
  Apply(ReturnDataForSlot(SlotFile(fileIndex, autoSave)));
}

std::string SaveLoadController::GetCustomSaveData() const {
  return WriteSaveRecord(AndroidCloudSaveLoad::instance->PrepareToSave());
}

bool SaveLoadController::SetCustomSaveFromBytes(const std::string& array) {
  return Apply(ReadSaveRecord<Record>(array));
}

void SaveLoadController::ShowLoaderBriefly() {
  saveLoader->SetActive(true);
  // The overlay stays for a fixed second and does not wait for the result of the save or load.
  CallAfter("DisableLoader", kLoaderSeconds, &SaveLoadController::DisableLoader);
}

void SaveLoadController::DisableLoader() {
  UIManager::closeDialog.Raise(DialogIDs::SaveLoadDialog);
  UIManager::closeDialog.Raise(DialogIDs::ReplaceProgressDialog);
  // True after saving, which returns to the settings that the slots were opened from; after
  // loading, the main menu is shown instead.
  if (Constants::saveDialogActive) {
    UIManager::showDialog.Raise(DialogIDs::MainSettings);
  } else {
    // A save loaded from inside a level leaves the level for the book, as Home does.
    if (UIManager::instance->IsGameplayActive()) {
      UIManager::closeDialog.Raise(DialogIDs::GamePlayMenu);
      SoundManager::instance->ExitedLevel();
    }
    UIManager::showDialog.Raise(DialogIDs::MainMenu);
  }
  saveLoader->SetActive(false);
}

void SaveLoadController::CloudActivated(const std::string& arg) {
  Log::Info("CloudSave, CloudActivated SaveFiles from Cloud : {}", arg);
}
