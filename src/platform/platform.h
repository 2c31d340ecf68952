// Everything outside the game, for one run of it: `Platform::Get().network.Probe()`. See docs/services.md.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ads/ad_network.h"
#include "platform/ads/consent.h"
#include "platform/content/content_service.h"
#include "platform/device/device.h"
#include "platform/device/notification_center.h"
#include "platform/network/network.h"
#include "platform/profile/player_profile.h"
#include "platform/profile/saved_games.h"
#include "platform/remote/document_database.h"
#include "platform/remote/remote_config.h"
#include "platform/reports/analytics.h"
#include "platform/reports/performance_tuner.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"

/// It is made after the Engine, and destroyed after that is closed. Only one exists at a time.
class Platform {
 public:
  /// Throws, with a message for the player, when another copy of the game is using the folder.
  Platform(const std::filesystem::path& folder, const std::string& version, Desktop desktop = Desktop::Absent);
  ~Platform();

  static Platform& Get();

  DataFolder dataFolder;
  Settings settings;
  /// The game goes through Prefs; the application commits after each step.
  PreferenceStore preferences;

  Device device;
  Network network;
  ContentService content;
  RemoteConfig remoteConfig;
  DocumentDatabase database;
  Analytics analytics;
  PerformanceTuner tuner;
  Consent consent;
  AdNetwork defaultAds, regionalAds;
  PlayerProfile profile;
  SavedGames savedGames;
  NotificationCenter notifications;

 private:
  static inline Platform* current = nullptr;
};
