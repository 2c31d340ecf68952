// Moves the save record to and from slot files in the data folder, and to and from the bytes of a saved game.
#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "services/gameservices/saves/android_cloud_save_load.h"

class UserInventory;

class SaveLoadController : public Component {
 public:
  static inline Instance<SaveLoadController> instance;

  static void Describe(ClassInfo<SaveLoadController>& info);
  /// With `autoSave`, the index does not matter.
  static std::filesystem::path SlotFile(int fileIndex, bool autoSave = false);
  /// Nothing when the file is missing or holds no record.
  static std::optional<AndroidCloudSaveLoad::GoogleCloudPrefs> ReturnDataForSlot(const std::filesystem::path& filePath);

  void OnCreate() override;

  /// From the settings to the slot dialog, for saving or for loading.
  static void OpenSlots(bool saving);
  void SaveGameToFileSlot(int fileIndex, bool autoSave);
  /// A file that is missing or damaged changes nothing.
  void SetCustomSaveFromFile(int fileIndex, bool autoSave);
  std::string GetCustomSaveData() const;
  /// False, and nothing changes, when the bytes hold no record.
  bool SetCustomSaveFromBytes(const std::string& array);

  /// Takes the loading overlay and the slot dialogs away, and goes back to the settings or the menu.
  void DisableLoader();
  void CloudActivated(const std::string& arg);

  /// Only its play time is read.
  Ref<UserInventory> userInventory;

 private:
  void ShowLoaderBriefly();

  Ref<SceneObject> saveLoader;
};
