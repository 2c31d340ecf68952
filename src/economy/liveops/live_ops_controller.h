// The player's side of the live event: who may join, the countdown, the points and the prize.
#pragma once

#include "economy/liveops/avatar_cache.h"
#include "economy/liveops/live_ops_data.h"

class RewardableItem;

/// It tells of every change through `Constants::liveOpsTimerEvent`.
class LiveOpsController : public AvatarCache {
 public:
  static void Describe(ClassInfo<LiveOpsController>& info);
  void OnCreate() override;
  void OnPause(bool paused) override;

  const LiveOpsField& Settings() const { return liveOpsSettings->Current(); }
  const std::string& ReturnLiveOpsName() const { return Settings().LiveOpsName; }
  int GetMaxNumberOfParticipantsPerTable() const { return Settings().maxParticipantsPerTable; }
  int GetTimeLimitToEnterTableOn() const { return Settings().userApplicationTimeLimitInMinutes; }
  int GetNumberOfBotsPerTable() const { return Settings().initialNumberOfBotsPerTable; }
  int GetLiveOpsRewardIndex() const { return rewardIndex; }
  /// The completed levels that it takes to join.
  int NumberToStart() const;
  int PointsOfCurrentLevel() const;
  /// What the ads have earned from this player so far, in dollars.
  static float LifetimeEarnings();
  bool CanUserOptInLiveOps() const;
  bool CanShowLeaderboard() const;
  bool CanShowLevelDoneLeaderboardDialog() const;

  // From the schedule and the tables.
  void LiveOpsDisabled();
  void LiveOpsEnabled();
  void OptedInLOEvent() { buttonClickEnabled = false; }
  /// The player has a seat: stores the prizes, and whether those of the workdays apply.
  void SettlePrizes() const;
  void NewEventStartedSetupTimer();
  void LiveOpsOldEventSetupTimer() { SetUpTimer(); }
  void SetUpTimer();
  /// The event ended while the game was closed.
  void OldEventFinished();
  void CurrentEventFinished();
  void CheckEvent();
  void GameResumed();
  void EnableLoader();
  void DisableLoader();

  // From the levels and the button.
  void StartLiveOpsOnLevelStart();
  void LevelFinished() { finishedLevelInSession = levelAwaitsScore = true; }
  void ResetLevelFinished();
  /// Adds `Constants::LiveOpsScore` to the player's score, if an event is running.
  void TryUpdateScore();
  /// Works out the points of the level just finished and adds them, once however often it is called.
  void ScoreFinishedLevel();
  void LiveOpsButtonClicked();

  /// Stores the prizes as they stand, so that a change of the settings does not reach a running event.
  void SaveRewards() const;
  void DeleteOldRewards() const;
  /// `standings` counts from 1. The result is the one shared prize holder, filled anew.
  Ref<RewardableItem> GetRewardFromEvent(int standings);
  Ref<RewardableItem> GetItemFirstPlace() { return PrizeOf(0); }
  Ref<RewardableItem> GetItemSecondPlace() { return PrizeOf(1); }
  Ref<RewardableItem> GetItemThirdPlace() { return PrizeOf(2); }
  Ref<RewardableItem> GetItemNthPlace() { return PrizeOf(3); }
  void SetUpRewardIndexAndReward(int index);
  void CollectRewards(bool closeLeaderboardAfterwards);

  static inline Instance<LiveOpsController> instance;

  Ref<LiveOpsData> liveOpsSettings;
  /// An event exists that the player can join, or has joined.
  bool liveOpsEnabled = false;
  /// Seconds; 0 or less when no joined event runs.
  double remainingTime = -1;
  bool finishedLevelInSession = false;

 private:
  void StopCountdown();
  void TimerCounter();
  void LiveOpsFinishedCounter();
  bool HasJoined() const;
  void OpenEntrance() const;
  Ref<RewardableItem> PrizeOf(int tier);
  void GrantPrize() const;

  Ref<RewardableItem> item;
  Ref<SceneObject> loaderLiveOps;
  bool buttonClickEnabled = true;
  bool firstTimeOnLevelStart = true;
  bool levelAwaitsScore = false;
  /// The final place, from 1, whose prize waits to be taken.
  int rewardIndex = 0;
};
