// The save record of the desktop stores' builds, and the two components that keep it. This build's scene has neither.
#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "services/gameservices/saves/save_records.h"

class SteamCloudSaveLoad : public Component {
 public:
  using SteamCloudPrefs = ::SteamCloudPrefs;

  static inline Instance<SteamCloudSaveLoad> _instance;

  static void Describe(ClassInfo<SteamCloudSaveLoad>& info);
  void OnCreate() override;

  // Both answer whether they did it.
  bool Save() const;
  bool Load() const;

 private:
  /// Nothing when the user's id is not one plain file name.
  static std::optional<std::filesystem::path> File();
};

/// Its store keeps no files, so a load only starts the level order.
class EpicCloudSaveLoad : public Component {
 public:
  static void Describe(ClassInfo<EpicCloudSaveLoad>& info);

  /// Nothing unless the player is signed in.
  std::optional<SteamCloudSaveLoad::SteamCloudPrefs> PrepareToSave() const;
  void Load() { StartLevelOrderOnce(); }
  void SignInFailed() { StartLevelOrderOnce(); }
  void FileMissing() { StartLevelOrderOnce(); }

 private:
  static void StartLevelOrderOnce();

  static inline Static<bool> alreadyStartedLoading;
};
