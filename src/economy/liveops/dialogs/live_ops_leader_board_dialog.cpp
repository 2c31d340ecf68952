/*
 * Shows the ranked table of the live event and plays the climb of the player's row. OnEnable shows
 * the finished event or the running one, or else asks for the dialog to be closed. ShowAllPlayers
 * ranks the table into newList, fills the rows and scrolls to the own one; if newEventFirstOpen is
 * set, PrepareClimb swaps that row for the copy and starts Climb. When the copy arrives, its
 * finishedAnimation calls DummyFinishedAnimation, which puts the real row back.
 */
#include "economy/liveops/dialogs/live_ops_leader_board_dialog.h"

#include "economy/liveops/dialogs/leaderboard_rows.h"
#include "economy/liveops/dialogs/prize_bubbles.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/liveops/live_ops_keys.h"
#include "engine/assets/describe.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/analytics/event_logging_controller.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(LiveOpsLeaderBoardDialog, LeaderboardLayout);

namespace {

/// The window shows this many rows, all but `kCutOff` units of the last.
constexpr int kRowsInView = 4;
constexpr float kCutOff = 67;
constexpr double kCloseGuardSeconds = 1;
constexpr double kSettleSeconds = 0.2;
constexpr double kBeforeClimbSeconds = 1.6;

void LogPeople(const char* heading, const std::vector<LeaderboardPerson>& people) {
  std::string lines;
  for (const LeaderboardPerson& person : people) lines += fmt::format("\n{}: {}", person.displayName, person.statValue);
  Log::Error("LIVE OPS LEADERBOARD SHOW ALL PLAYERS {} : {}{}", heading, people.size(), lines);
}

}  // namespace

void LiveOpsLeaderBoardDialog::Describe(ClassInfo<LiveOpsLeaderBoardDialog>& info) {
  info.Field("collectRewardButton", &LiveOpsLeaderBoardDialog::collectRewardButton)
      .Field("dummyPlayer", &LiveOpsLeaderBoardDialog::dummyPlayer)
      .Field("dummyList", &LiveOpsLeaderBoardDialog::dummyList)
      .Field("bubbleInfo", &LiveOpsLeaderBoardDialog::bubbleInfo);
}

void LiveOpsLeaderBoardDialog::OnEnable() {
  LeaderboardLayout::OnEnable();
  collectRewardButton->SetActive(false);
  // Tested before the network and the table, so an event that has ended is shown even when
  // offline.
  if (Constants::showLiveOpsFinishedDialog) {
    SetupFinishedLeaderboard();
  } else if (Platform::Get().network.IsReachable() && Table().LocalPerson()) {
    Log::Info("<color=white> LIVE OPS LEADERBOARD DIALOG ON ENABLE PLAYER IN DATABASE -> SHOW ALL PLAYERS</color>");
    ShowAllPlayers();
  } else {
    Log::Info("<color=white> LIVE OPS LEADERBOARD DIALOG : CLOSE DIALOG </color>");
    // The method goes on after this, so the loader is taken down on this path too.
    UIManager::closeDialog.Raise(DialogIDs::LiveOpsLeaderboardDialog);
  }
  if (EventLoggingController::instance) {
    EventLoggingController::instance->LogLiveEventLeaderboard(LevelOrder::instance->startedLevelIndex + 1,
                                                              Prefs::GetInt(LiveOpsKeys::kGroupIndex));
  }
  openedAt = Clock::Real();
  LiveOpsController::instance->DisableLoader();
}

void LiveOpsLeaderBoardDialog::OnDisable() {
  bubbleInfo->object->SetActive(false);
  newEventFirstOpen = false;
  LeaderboardLayout::OnDisable();
}

void LiveOpsLeaderBoardDialog::CloseButton() {
  if (Clock::Real() - openedAt >= kCloseGuardSeconds) LeaderboardLayout::CloseButton();
}

void LiveOpsLeaderBoardDialog::ResetRows() {
  // Must come first: a climb still in its waits would otherwise wake up and show the copy over
  // rows that have been reset. The name has to match the one given to Run.
  StopRoutine("Climb");
  emptyStart = emptyFinish = nullptr;
  dummyList->SetActive(false);
  LeaderboardLayout::ResetRows();
}

void LiveOpsLeaderBoardDialog::ShowAllPlayers() {
  newList = Table().Rank();
  // Rank has already sorted listOfPeople in place, so both logs are in ranked order and differ
  // only by repeated records.
  LogPeople("FROM FIREBASE", Table().listOfPeople);
  LogPeople("LOCALLY", newList);
  FillRows();
  MarkMeInLeaderBoard();
}

void LiveOpsLeaderBoardDialog::MarkMeInLeaderBoard() {
  const auto index = MarkOwnRow();
  if (!index) return;
  Log::Error("index: {}", 2 * *index + 1);
  const int count = static_cast<int>(newList.size());
  const int lastTopRow = count - kRowsInView;
  // With 10 rows lastTopRow is 6. Index 3 scrolls to 3 * 160 = 480, which puts the own row at the
  // top; index 8 scrolls to 6 * 160 + 67 = 1027, where the extra 67 uncovers the cut-off part of
  // the last row.
  ScrollTo(kLeaderboardRowHeight * static_cast<float>(std::min(*index, lastTopRow)) +
           (*index > lastTopRow ? kCutOff : 0));

  // The last has nobody to pass.
  if (*index == count - 1) newEventFirstOpen = false;
  if (newEventFirstOpen) PrepareClimb(*index);
}

// Sets the scene as it was before the player joined. With 5 rows and ownIndex 2, the rows at 3 and
// 4 show ranks 2 and 3, and the copy is set to go from index 4 to 2 while its points grow from 0.
void LiveOpsLeaderBoardDialog::PrepareClimb(int ownIndex) {
  if (!dummyPlayer) return Log::Error("The leaderboard has no row to climb with");
  const int count = static_cast<int>(newList.size());
  // Until they are passed, those below keep the places that they had before the player came.
  for (int i = ownIndex + 1; i < count && RowAt(i); ++i) RowAt(i)->SetRankText(i - 1);
  // The copy stays hidden until Climb has laid its parent over the holder, though the list around
  // it is already active.
  dummyPlayer->object->SetActive(false);
  dummyList->SetActive(true);
  dummyPlayer->SetPlayerIcon(newList[ownIndex].avatarLocation, newList[ownIndex].playfabID);
  dummyPlayer->SetField(count - 1, ownIndex, 0, newList[ownIndex].statValue);

  meTransform->SetActive(false);
  // The full-size gap at the end makes up for the hidden own row, so the list keeps its length.
  // The gap at ownIndex opens only once the copy moves.
  emptyStart = SpacerAbove(count);
  emptyFinish = SpacerAbove(ownIndex);
  if (emptyStart) emptyStart->SetFullSize();
  Run("Climb", Climb());
}

Routine LiveOpsLeaderBoardDialog::Climb() {
  co_await Seconds(kSettleSeconds);
  // The rows and gaps have just changed, so the layout is brought up to date before the holder's
  // box is copied.
  Widgets::LayOut();
  co_await EndOfFrame();
  // Laid over the holder, so that the copy moves in the rows' own coordinates.
  const Box& holder = Box::Of(*playersHolderWorld);
  Box& overlay = Box::Of(*dummyPlayer->object->Parent());
  overlay.SetAnchors(holder.Anchors());
  overlay.SetExtraSize(holder.ExtraSize());
  overlay.SetAnchoredPosition(holder.AnchoredPosition());
  dummyPlayer->object->SetActive(true);

  co_await Seconds(kBeforeClimbSeconds);
  dummyPlayer->Animate();
  // Removing first keeps a single handler when the same copy climbs again. Adding it after Animate
  // is in time, since Animate only raises a flag that OnFrame acts on.
  dummyPlayer->finishedAnimation.Remove(this);
  dummyPlayer->finishedAnimation.Add(this, &LiveOpsLeaderBoardDialog::DummyFinishedAnimation);
  if (emptyStart) emptyStart->ShrinkEmpty();
  if (emptyFinish) emptyFinish->ExpandEmpty();
}

void LiveOpsLeaderBoardDialog::DummyFinishedAnimation() {
  Log::Info("LIVE OPS LEADERBOARD DUMMY FINISHED ANIMATION");
  // The gap closes in the same call that brings back the own row, so the rows below don't jump.
  if (emptyFinish) emptyFinish->DisableEmpty();
  if (meTransform) meTransform->SetActive(true);
  playersHolderWorld->GetAbove<ScrollView>()->StopMovement();
  // Undoes the ranks that PrepareClimb lowered by one.
  for (int i = 0; RowAt(i); ++i) RowAt(i)->SetRankText(i);
  dummyPlayer->object->SetActive(false);
  dummyList->SetActive(false);
}

void LiveOpsLeaderBoardDialog::SetupFinishedLeaderboard() {
  // Must precede ShowAllPlayers, which would otherwise start a climb through MarkMeInLeaderBoard.
  newEventFirstOpen = false;
  collectRewardButton->SetActive(true);
  HideCountdown();
  ResetRows();
  Log::Info("FINAL CHECK FINISHED LEADERBOARD IF CAN SHOW PROPER LEADERBOARD");
  ShowAllPlayers();
}

void LiveOpsLeaderBoardDialog::ShowRewardInfo(int currentRank, Vec3 bubblePosition) {
  bubbleInfo->object->SetPosition(bubblePosition);
  // Rewards are looked up by places from 1, while the bubble takes them from 0: rank 0 asks for
  // reward 1 and trophy 0.
  bubbleInfo->SetUpRewards(LiveOpsController::instance->GetRewardFromEvent(currentRank + 1), currentRank);
  bubbleInfo->object->SetActive(true);
}
