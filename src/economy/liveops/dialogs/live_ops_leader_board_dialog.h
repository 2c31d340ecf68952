// The live event's leaderboard. When the player has just joined, a copy of their row climbs to its place.
#pragma once

#include "economy/liveops/dialogs/leaderboard_layout.h"

class BubbleRewardInfo;
class DummyPlayerLeaderBoard;

class LiveOpsLeaderBoardDialog : public LeaderboardLayout {
 public:
  static void Describe(ClassInfo<LiveOpsLeaderBoardDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  void ShowAllPlayers() override;
  void MarkMeInLeaderBoard() override;
  void SetupFinishedLeaderboard() override;
  void CloseButton() override;
  /// `currentRank` counts from 0.
  void ShowRewardInfo(int currentRank, Vec3 bubblePosition);
  void DummyFinishedAnimation();

  static inline Static<bool> newEventFirstOpen;
  /// The level flow waits for the prize to be taken.
  static inline Static<bool> openedFromLevelDone;

 private:
  void ResetRows() override;
  void PrepareClimb(int ownIndex);
  Routine Climb();

  Ref<SceneObject> collectRewardButton;
  Ref<DummyPlayerLeaderBoard> dummyPlayer;
  Ref<SceneObject> dummyList;
  Ref<BubbleRewardInfo> bubbleInfo;
  Ref<LeaderboardEmptyField> emptyStart, emptyFinish;
  /// Real time. A tap that was meant for what the dialog covered must not close it.
  double openedAt = 0;
};
