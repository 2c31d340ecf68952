// The adapters to game services that GameServicesController does not use in this build.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

/// What is asked for while signed out waits for the sign-in; only the latest such wish is kept.
class CustomAppleGameCenterController : public Component {
 public:
  static inline Instance<CustomAppleGameCenterController> instance;

  static void Describe(ClassInfo<CustomAppleGameCenterController>& info);
  void OnCreate() override { instance = this; }

  void Initialize();
  void UnlockAch(const std::string& achId);
  void SetAchievementProgress(const std::string& achId, double progress);
  void PublishScoreToLeaderboard(int score);
  void ShowAchievements();
  void ShowLeaderboard();
  /// Into the local autosave slot.
  void AutoSave();

  bool loggedIn = false;

 private:
  void WhenSignedIn(std::function<void()> action);
  void SignedIn();

  std::string leaderboardId;
  bool startedAuth = false;
  std::function<void()> pendingAction;
};

class CustomHuaweiGameCenterController : public Component {
 public:
  static inline Instance<CustomHuaweiGameCenterController> instance;

  void OnCreate() override { instance = this; }
};

class CustomEpicGameCenterController : public Component {};
class CustomSteamGameCenterController : public Component {};

class SteamManager : public Component {
 public:
  static bool Initialized() { return false; }
};
