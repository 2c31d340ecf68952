/*
 * Shows the ranked table behind a loader that stays until the player is found in it. OnEnable
 * fills the rows at once if it can, and otherwise leaves that to a routine that keeps asking. A
 * finished event then resets the rows and shows them again without the countdown.
 */
#include "economy/liveops/dialogs/live_ops_leader_board_level_done.h"

#include "economy/liveops/dialogs/live_ops_leader_board_dialog.h"
#include "engine/assets/describe.h"
#include "scene/constants.h"
#include "ui/dialogs/bus/blur_renderer.h"

REGISTER_CLASS(LiveOpsLeaderBoardLevelDone, LeaderboardLayout);

namespace {

constexpr int kRowsInView = 5;
constexpr float kTopMargin = 8;
constexpr double kFirstRetrySeconds = 0.1;
constexpr double kRetrySeconds = 0.2;

}  // namespace

void LiveOpsLeaderBoardLevelDone::Describe(ClassInfo<LiveOpsLeaderBoardLevelDone>& info) {
  info.Field("timerHolder", &LiveOpsLeaderBoardLevelDone::timerHolder)
      .Field("loader", &LiveOpsLeaderBoardLevelDone::loader)
      .Field("fieldSize", &LiveOpsLeaderBoardLevelDone::fieldSize);
  info.Operation("ActivateTimerHolder", &LiveOpsLeaderBoardLevelDone::ActivateTimerHolder);
}

void LiveOpsLeaderBoardLevelDone::OnEnable() {
  loader->SetActive(true);
  // This layout has no climb to play.
  LiveOpsLeaderBoardDialog::newEventFirstOpen = false;
  LeaderboardLayout::OnEnable();
  Log::Info("LiveOps, FINAL CHECK ON ENABLE IF CAN SHOW PROPER LEADERBOARD");
  if (CheckIfPlayerIsInDatabse()) {
    ShowAllPlayers();
  } else {
    Run("DatabaseNotAvailableTryAgain", DatabaseNotAvailableTryAgain());
  }
  // Comes after either branch, so rows that were just filled are reset and filled a second time.
  if (Constants::showLiveOpsFinishedDialog) SetupFinishedLeaderboard();
}

void LiveOpsLeaderBoardLevelDone::OnDisable() {
  StopRoutine("DatabaseNotAvailableTryAgain");
  // Undoes what SetupFinishedLeaderboard hid, so that the next opening starts with the timer.
  ActivateTimerHolder(true);
  LiveOpsLeaderBoardDialog::newEventFirstOpen = false;
  LeaderboardLayout::OnDisable();
}

// Looks after 0.1 seconds and then every 0.2, with no limit on the tries. It ends when the player
// turns up or when OnDisable stops it.
Routine LiveOpsLeaderBoardLevelDone::DatabaseNotAvailableTryAgain() {
  co_await Seconds(kFirstRetrySeconds);
  while (!CheckIfPlayerIsInDatabse()) co_await Seconds(kRetrySeconds);
  ShowAllPlayers();
}

void LiveOpsLeaderBoardLevelDone::ShowAllPlayers() {
  newList = Table().Rank();
  for (const LeaderboardPerson& person : newList) {
    Log::Info("LiveOps, leaderboard : {}: {}", person.displayName, person.statValue);
  }
  FillRows();
  loader->SetActive(false);
  MarkMeInLeaderBoard();
}

void LiveOpsLeaderBoardLevelDone::MarkMeInLeaderBoard() {
  const auto index = MarkOwnRow();
  if (!index) return;
  // With 12 rows and the default fieldSize of 165, index 10 is held to 12 - 5 = 7 and scrolls to 7
  // * 165 + 8 = 1163, so the view ends with the last row.
  const int topRow = std::min(*index, static_cast<int>(newList.size()) - kRowsInView);
  ScrollTo(fieldSize * static_cast<float>(topRow) + kTopMargin);
}

void LiveOpsLeaderBoardLevelDone::SetupFinishedLeaderboard() {
  ActivateTimerHolder(false);
  HideCountdown();
  ResetRows();
  Log::Info("LiveOps, FINAL CHECK FINISHED LEADERBOARD IF CAN SHOW PROPER LEADERBOARD");
  ShowAllPlayers();
}

void LiveOpsLeaderBoardLevelDone::CloseButton() {
  if (BlurRenderer::instance) BlurRenderer::instance->HideBlur();
  LeaderboardLayout::CloseButton();
}
