// What the game asks of the machine it runs on: its names and language, toasts and alerts, links, sharing, vibration.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/service.h"

class ServiceCard;

/// Whether there is a person's desktop around the game. Without one, links and the clipboard are only logged.
enum class Desktop { Absent, Present };

class Device : public Service {
 public:
  enum class SettingsPage { Network, Microphone, Camera, Storage, Ads };

  struct Alert {
    std::string title, confirm, decline;
  };

  static constexpr const char* kProductName = "Marrowby";
  static constexpr const char* kPackageName = "com.marrowby.game";

  Device(const Settings& settings, std::filesystem::path dataFolder, std::string version, Desktop desktop);

  const std::string& VersionName() const { return version; }
  /// Grows with every version: 1.2.3 is 10203.
  int VersionCode() const;
  std::string Name() const;
  static std::string Model();
  /// Lower case, such as "en".
  std::string LanguageCode() const;
  /// A desktop counts as a recent phone system, one that reports its own safe area.
  static int SystemLevel() { return 33; }
  /// The pixels that no notch covers: in a window, all of them.
  static Rect SafeArea();
  /// On the disk of the data folder; nothing when that cannot be told.
  std::optional<int> FreeSpaceMb() const;

  /// A line that shows for a few seconds, in place of the one before.
  void ShowToast(const std::string& text);
  /// The result is whether the player confirmed. It fails when the alert is hidden or replaced first.
  Request<bool> ShowAlert(const Alert& alert);
  void HideAlert();

  /// Opens an http, https or mailto link outside the game, or "about:<page>" inside it; false for anything else.
  bool OpenLink(const std::string& link);
  /// False, after telling the player, when the settings name no store.
  bool OpenStorePage(const std::string& packageName);
  /// Desktops have no common way to open one, so this tells the player where to look.
  void OpenSettings(SettingsPage page);
  void CopyToClipboard(const std::string& text) const;
  void MoveToBackground() const;

  /// Offers to copy the text and to save the picture. The result names what the player chose; it is empty for nothing.
  Request<std::string> Share(const std::string& text, const std::string& pictureName, const std::string& pictureBytes);
  Request<> PrepareReview() const { return Do("review.prepare"); }
  /// Done when the player has closed the sheet.
  Request<> ShowReview();

  /// Alternating waits and buzzes in milliseconds. A desktop has no vibrator: play scripts see it, nobody feels it.
  void Vibrate(const std::vector<int>& pattern) const;

 private:
  std::filesystem::path dataFolder;
  std::string version;
  Desktop desktop;
  Ref<ServiceCard> toast, alertCard;
};
