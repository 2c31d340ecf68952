// The adapter to the game service that this build uses: sign-in, achievements, the leaderboard and saved games.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/picture.h"
#include "platform/profile/saved_games.h"

/// The service's failures are logged and never shown; the game stays playable without it.
class CustomGoogleGameCenterController : public Component {
 public:
  static inline Instance<CustomGoogleGameCenterController> instance;

  static void Describe(ClassInfo<CustomGoogleGameCenterController>& info);
  void OnCreate() override { instance = this; }

  /// Asks for a sign-in on the very first run, and signs in a player who has done so before.
  void Initialize();
  /// With `save`, the save picker follows.
  void LogIn(bool save);
  void LogInForLoad();
  void LogOut();
  bool IsUserLoggedIn() const;

  // Dropped before `Initialize`.
  void PublishScoreToLeaderboard(int score);
  void UnlockAchievement(const std::string& achId);
  void IncrementAchievement(const std::string& achId, int steps);
  void RaiseAchievement(const std::string& achId, int stepsDone);

  void ShowAchievements();
  void ShowLeaderBoard();

  void AutoSave() { SaveToCloud(mAutoSaveName); }
  /// With no name the player picks one.
  void SaveToCloud(const std::string& filename = "");
  void LoadFromCloud() {
    mSaving = false;
    Run(Load());
  }
  void DisableLoader();

  bool isLoggedIn = false;

 private:
  Routine Authenticate(std::function<void()> afterwards);
  Routine PollForLateSignIn();
  void SignedIn();
  Routine ShowScreen(std::function<void()> show);
  Routine Save(std::string name);
  Routine Load();
  Routine Apply(std::string name);
  std::string DescribeSave(const std::string& name) const;

  std::string gpgLeaderboardId;
  /// Follows the saved game that was loaded last.
  std::string mAutoSaveName = "Autosave";
  /// The cover of saved games; may be empty.
  Picture mScreenImage;
  Ref<SceneObject> loadingObject;

  bool currentlyLoggingIn = false;
  bool initialized = false;
  /// The last picker was opened for saving.
  bool mSaving = false;
};
