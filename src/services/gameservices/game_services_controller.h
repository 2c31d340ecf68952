// The one door to the game services: it turns what the player does into achievement steps, and passes on the score,
// the sign-in, the service's screens and saved games.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "services/gameservices/single_achievement.h"

class GameServicesController : public Component {
 public:
  static inline Instance<GameServicesController> instance;

  static void Describe(ClassInfo<GameServicesController>& info);
  void OnCreate() override { instance = this; }

  /// The first call of a run starts the service, which may sign the player in.
  void Initialize();
  /// The adapter's, after each sign-in.
  void SuccessfulLogIn();

  void HintUsed();
  void SkipUsed();
  void RewardedVideoWatched();
  void MiniGameCompleted();
  void ItemCollected();
  /// For a level's first completion only.
  void LevelComplete();
  void AllLevelsCompleted() { UnlockFirst(Type::COMPLETE_ALL_LEVELS); }
  void TutorialCompleted() { UnlockFirst(Type::TUTORIAL_COMPLETED); }
  void SendScoreToLeaderboard(int score);

  // These four sign in first if need be.
  void ShowAchievements();
  void ShowLeaderboard();
  void LoadGameProgress();
  void SaveGameProgress();
  void AutoSave();

  /// Reports every finished achievement again.
  void UpdateAchivements();
  void ResetAllAchievements();

  // The statistics of desktop stores, none of which is connected.
  void FixSteamStats();
  void InitSteamStats() {}
  Routine LateSetStats();

  std::vector<Ref<SingleAchievement>> achievements;
  bool initialized = false;
  /// A sign-in has succeeded in this run.
  bool loggedInForLiveEvent = false;
  /// Counts of this run.
  int hintsUsedStat = 0, skipsUsedStat = 0, levelsCompletedStat = 0, miniGamesCompletedStat = 0, itemCollectedStat = 0;

 private:
  using Type = SingleAchievement::AchievementType;

  void Step(Type type);
  void UnlockFirst(Type type);
  /// Null for a type that has no statistic.
  int* StatOf(Type type);
};
