// The game's bridge to small services of the device: toasts, the network check, settings pages and the like.
#pragma once

#include <string>

#include "engine/core/component.h"

/// Its operations need no instance; the component is there for content to bind them.
class MiscellaneousHelper : public Component {
 public:
  static inline Instance<MiscellaneousHelper> _instance;

  static void Describe(ClassInfo<MiscellaneousHelper>& info);
  void OnCreate() override { _instance = this; }
  void OnStart() override { object->KeepAcrossScenes(); }

  static bool HasNetworkConnection();
  static void ShowToastMessage(const std::string& message);
  static void CopyTextToClipboard(const std::string& textToCopy);
  static void ContactUS(const std::string& gameName, const std::string& email);
  static void MoveAppToBackground(const std::string& arg);

  static void OpenSettingsWifi();
  static void OpenSettingsMicrophone();
  static void OpenSettingsCamera();
  static void OpenSettingsExternalStorage();
  static void OpenAdsSettings();

  // Only a phone can tell these; a desktop gives fixed answers.
  static std::string ReturnDeviceLocalizationFullNameOnSerbianOldGames() { return "Engleski"; }
  static int ReturnDeviceVolumeLevel() { return 0; }
  static bool IsPackageInstalled(const std::string& /*arg*/) { return false; }
  static std::string EmojiDecoder(const std::string& arg) { return arg; }
};
