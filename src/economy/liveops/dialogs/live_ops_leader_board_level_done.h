// The leaderboard's plainer layout: it waits for a table that has not arrived yet, and has no climb.
#pragma once

#include "economy/liveops/dialogs/leaderboard_layout.h"

class LiveOpsLeaderBoardLevelDone : public LeaderboardLayout {
 public:
  static void Describe(ClassInfo<LiveOpsLeaderBoardLevelDone>& info);
  void OnEnable() override;
  void OnDisable() override;

  void ShowAllPlayers() override;
  void MarkMeInLeaderBoard() override;
  void SetupFinishedLeaderboard() override;
  void CloseButton() override;
  static bool CheckIfPlayerIsInDatabse() { return Table().LocalPerson() != nullptr; }
  void ActivateTimerHolder(bool active) { timerHolder->SetActive(active); }

 private:
  Routine DatabaseNotAvailableTryAgain();

  Ref<SceneObject> timerHolder, loader;
  /// From one row to the next.
  float fieldSize = 165;
};
