/*
 * Puts the people of `newList` into the rows under `playersHolderWorld`, follows the event's
 * timer, and leads on to the prize when the event is over. Derived classes decide when the list is
 * shown, marked and finished. Row, rank and prize all go by a person's position in `newList`, so
 * its order has to be the final one before FillRows, MarkOwnRow or CloseButton use it.
 */
#include "economy/liveops/dialogs/leaderboard_layout.h"

#include "economy/back_key.h"
#include "economy/liveops/dialogs/hint_hold.h"
#include "economy/liveops/dialogs/leaderboard_rows.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/moment_text.h"
#include "economy/remote/firebase_custom_controller.h"
#include "economy/wallet/rewardable_item.h"
#include "engine/assets/describe.h"
#include "engine/widgets/box.h"
#include "engine/widgets/text.h"
#include "scene/constants.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(LeaderboardLayout, Component);

namespace {

// Null past the last child, which is what ends the loops over rows and spacers. The index must not
// be negative; that is not checked.
template <class T>
Ref<T> OnChild(const SceneObject& parent, int index) {
  return index < parent.ChildCount() ? parent.Child(index)->Get<T>() : nullptr;
}

}  // namespace

void LeaderboardLayout::Describe(ClassInfo<LeaderboardLayout>& info) {
  info.Field("playersHolderWorld", &LeaderboardLayout::playersHolderWorld)
      .Field("timertext", &LeaderboardLayout::timertext);
  info.Operation("CloseButton", &LeaderboardLayout::CloseButton)
      .Operation("CollectRewardButtonClicked", &LeaderboardLayout::CollectRewardButtonClicked)
      .Operation("InfoButtonClicked", &LeaderboardLayout::InfoButtonClicked)
      .Operation("LiveOpsFinishedEvent", &LeaderboardLayout::LiveOpsFinishedEvent)
      .Operation("ShowAllPlayers", &LeaderboardLayout::ShowAllPlayers);
}

// Added once on creation, while OnDisable leaves it in place: the timer subscription does not
// follow the showing and hiding of the dialog.
void LeaderboardLayout::OnCreate() { Constants::liveOpsTimerEvent.Add(this, &LeaderboardLayout::LiveOpsTimerUpdate); }

void LeaderboardLayout::OnEnable() {
  HoldHints();
  BindBackKey(this, &LeaderboardLayout::CloseButton);
  ResetRows();
}

void LeaderboardLayout::OnDisable() {
  ReleaseHints();
  UnbindBackKey(this);
}

// Two of the states change nothing: active with no seconds left, and neither active nor finished.
// The board turns to its final form only when the event reports itself finished.
void LeaderboardLayout::LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished) {
  if (active && secondsLeft > 0) {
    timertext->text = FormatTimerDaysHourMinSec(secondsLeft);
    timertext->object->Parent()->SetActive(true);
  } else if (!active && finished) {
    SetupFinishedLeaderboard();
  }
}

void LeaderboardLayout::CloseButton() {
  // Ignores a call when the dialog is not open, so a button and a back key in quick succession do
  // not bring up the prize twice.
  if (!UIManager::instance->IsOpen(DialogIDs::LiveOpsLeaderboardDialog)) return;
  UIManager::closeDialog.Raise(DialogIDs::LiveOpsLeaderboardDialog);
  if (!LiveOpsController::instance || !Constants::showLiveOpsFinishedDialog) return;
  // Without a place there is no prize, whatever an earlier dialog left in the slot.
  Constants::rewardableItemStatic = nullptr;
  // Indexes count from 0 and places from 1, so the first in the list asks for the reward of place
  // 1.
  if (const auto index = OwnIndex()) LiveOpsController::instance->SetUpRewardIndexAndReward(*index + 1);
  UIManager::showDialog.Raise(DialogIDs::LiveOpsRewardDialog);
}

LeaderboardPeopleSO& LeaderboardLayout::Table() { return *FirebaseCustomController::instance->liveOpsLeaderboardData; }

// Row 0 is child 1 and row 1 is child 3. With two rows the spacers are children 0, 2 and 4, so
// SpacerAbove(2) gives the one below the last row.
Ref<PlayerFieldLeaderBoard> LeaderboardLayout::RowAt(int index) const {
  return OnChild<PlayerFieldLeaderBoard>(*playersHolderWorld, 2 * index + 1);
}

Ref<LeaderboardEmptyField> LeaderboardLayout::SpacerAbove(int index) const {
  return OnChild<LeaderboardEmptyField>(*playersHolderWorld, 2 * index);
}

// Returns the holder to closed gaps and hidden, unmarked rows. The reference to the player's row
// is dropped too, since that row is hidden now and may show someone else next.
void LeaderboardLayout::ResetRows() {
  meTransform = nullptr;
  for (int i = 0; const auto spacer = SpacerAbove(i); ++i) spacer->DisableEmpty();
  for (int i = 0; const auto row = RowAt(i); ++i) {
    row->object->SetActive(false);
    row->MarkField(false);
  }
}

void LeaderboardLayout::FillRows() const {
  // Ends with the shorter of the two: people beyond the last row are not shown, and rows beyond
  // the last person stay as ResetRows left them.
  for (int i = 0; i < std::ssize(newList) && RowAt(i); ++i) {
    const LeaderboardPerson& person = newList[i];
    const Ref<PlayerFieldLeaderBoard> row = RowAt(i);
    row->SetPlayerNameText(person.displayName);
    row->SetRankText(i);
    row->SetPlayerBalansText(std::to_string(person.statValue));
    row->object->SetActive(true);
    // One row must carry this mark, because its request starts the downloads. With 10 people and 8
    // rows it is index 7, where the rows run out, not index 9.
    const bool isLast = i + 1 == std::ssize(newList) || !RowAt(i + 1);
    row->SetPlayerIcon(person.avatarLocation, person.playfabID, person.isBot, person.isLocalPerson, isLast);
  }
}

// Searches the list and not the rows, so a player too far down to have a row still has a place and
// can get its prize.
std::optional<int> LeaderboardLayout::OwnIndex() const {
  const auto own = std::ranges::find(newList, true, &LeaderboardPerson::isLocalPerson);
  if (own == newList.end()) return std::nullopt;
  return static_cast<int>(own - newList.begin());
}

// Call it after FillRows: MarkField writes the player's own stored name into the row, and filling
// again would overwrite that.
std::optional<int> LeaderboardLayout::MarkOwnRow() {
  const auto index = OwnIndex();
  if (!index || !RowAt(*index)) return std::nullopt;
  RowAt(*index)->MarkField(true);
  meTransform = RowAt(*index)->object;
  return index;
}

void LeaderboardLayout::ScrollTo(float y) const {
  // A negative offset becomes 0, so a player near the top does not pull the list past its
  // beginning.
  Box::Of(*playersHolderWorld).SetAnchoredPosition({0, std::max(y, 0.0f)});
}

void LeaderboardLayout::HideCountdown() const { timertext->object->Parent()->SetActive(false); }
