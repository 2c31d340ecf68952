/*
 * Takes the player through a live event, with preferences and `Constants` as the state shared with
 * the rest of the game. CheckEvent asks the Firebase controller to activate an event, and
 * LiveOpsEnabled or LiveOpsDisabled sets whether one is open. Once the player has a seat,
 * SettlePrizes fixes the prizes and NewEventStartedSetupTimer starts the countdown, which ticks
 * until LiveOpsFinishedCounter reports the end. SetUpRewardIndexAndReward must then choose the
 * prize before CollectRewards grants it, clears the stored event and checks for the next one.
 */
#include "economy/liveops/live_ops_controller.h"

#include "economy/liveops/dialogs/live_ops_leader_board_dialog.h"
#include "economy/liveops/live_ops_keys.h"
#include "economy/remote/firebase_custom_controller.h"
#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "scene/tasks/single_level_controller.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/user_earnings_controller.h"
#include "ui/dialogs/bus/blur_renderer.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(LiveOpsController, AvatarCache);

namespace {

using WorkdayState = Constants::LiveOpsWorkdayEventState;

constexpr double kLoaderSeconds = 10;
constexpr double kNextEventSeconds = 5;

/// The prizes for the first three places and for all others: on a weekend, then on workdays.
constexpr int kTiers = 4;
// PrizeOf reaches the workday lists by adding kTiers to the tier, so both halves need the same
// order of places. The names are also the stems of the preference keys: after a rename, prizes
// already stored would no longer be found.
constexpr std::pair<const char*, std::vector<LiveOpsReward> LiveOpsField::*> LiveOpsRewardKeys[] = {
    {"reward1stPlace", &LiveOpsField::reward1stPlace},
    {"reward2ndPlace", &LiveOpsField::reward2ndPlace},
    {"reward3rdPlace", &LiveOpsField::reward3rdPlace},
    {"rewardNthPlace", &LiveOpsField::rewardNthPlace},
    {"workdayreward1stPlace", &LiveOpsField::workdayreward1stPlace},
    {"workdayreward2ndPlace", &LiveOpsField::workdayreward2ndPlace},
    {"workdayreward3rdPlace", &LiveOpsField::workdayreward3rdPlace},
    {"workdayrewardNthPlace", &LiveOpsField::workdayrewardNthPlace}};
// Stored prizes are read and deleted by these types alone, so a type missing here would be saved
// but neither granted nor removed.
constexpr LiveOpsReward::ItemType kPrizeTypes[] = {LiveOpsReward::ItemType::Coins, LiveOpsReward::ItemType::Hints,
                                                   LiveOpsReward::ItemType::Skips};

// The key holds the list and the type but no position, so each list has room for one amount per
// type.
std::string PrizeKey(const char* list, LiveOpsReward::ItemType type) {
  return fmt::format("{}LiveOps{}", list, EnumName(type));
}

// Holds from joining a workday event until CollectRewards moves the state to Finished; after that,
// PrizeOf reads the weekend lists.
bool PaysWorkdayPrizes() {
  const WorkdayState state = Constants::liveOpsWorkdayEventState;
  return state == WorkdayState::InProgress || state == WorkdayState::ShouldPickUpReward;
}

// Moves the state only if it stands at `from`, so a weekend event or a repeated call leaves it
// alone. The steps are CanStart, InProgress, ShouldPickUpReward, Finished.
bool AdvanceWorkdayState(WorkdayState from, WorkdayState to) {
  if (Constants::liveOpsWorkdayEventState != from) return false;
  Constants::liveOpsWorkdayEventState = to;
  return true;
}

// Listeners tell four situations apart: (0, false, false) no event, (0, true, false) one to join,
// (n, true, false) n seconds left in the joined one, and (0, false, true) ended.
void RaiseTimer(int secondsLeft, bool active, bool finished) {
  Constants::liveOpsTimerEvent.Raise(secondsLeft, active, finished);
}

void OpenLeaderboard(bool withClimb) {
  LiveOpsLeaderBoardDialog::newEventFirstOpen = withClimb;
  UIManager::showDialog.Raise(DialogIDs::LiveOpsLeaderboardDialog);
}

}  // namespace

void LiveOpsController::Describe(ClassInfo<LiveOpsController>& info) {
  info.Field("liveOpsSettings", &LiveOpsController::liveOpsSettings)
      .Field("item", &LiveOpsController::item)
      .Field("loaderLiveOps", &LiveOpsController::loaderLiveOps);
  info.Operation("LiveOpsButtonClicked", &LiveOpsController::LiveOpsButtonClicked)
      .Operation("CheckEvent", &LiveOpsController::CheckEvent)
      .Operation("EnableLoader", &LiveOpsController::EnableLoader)
      .Operation("DisableLoader", &LiveOpsController::DisableLoader);
}

void LiveOpsController::OnCreate() {
  instance = this;
  AvatarCache::OnCreate();
}

void LiveOpsController::OnPause(bool paused) {
  if (!paused) GameResumed();
}

void LiveOpsController::GameResumed() {
  Log::Info("<color=orange>LIVE OPS CONTROLLER GAME RESUMED</color>");
  // This clears the countdown, so a joined event counts again only after SetUpTimer has measured
  // the time left from the stored end. Time spent away is thus taken off.
  LiveOpsDisabled();
  CheckEvent();
}

void LiveOpsController::CheckEvent() {
  if (!FirebaseCustomController::instance) return;
  for (const LiveOpsField& event : liveOpsSettings->field.liveOpsList) {
    if (event.eventActive) FirebaseCustomController::instance->TryActivateLiveOps();
  }
}

int LiveOpsController::NumberToStart() const {
  return Prefs::GetInt(LiveOpsKeys::kNumberToStart, Settings().numberToStartEvent);
}

int LiveOpsController::PointsOfCurrentLevel() const {
  const Ref<SingleLevel> level = SingleLevelController::staticLevel;
  return level ? level->GetLiveOpsPointsForCurrentLevel(Settings()) : Settings().scoreMinimum;
}

float LiveOpsController::LifetimeEarnings() {
  return UserEarningsController::instance ? UserEarningsController::instance->getTotalUserEarningsInUsDollars() : 0;
}

bool LiveOpsController::CanUserOptInLiveOps() const {
  if (!liveOpsEnabled) {
    Log::Error("<color=orange>USER CANNOT OPT IN liveOpsEnabled je FALSE </color>");
    return false;
  }
  if (Prefs::Has(LiveOpsKeys::kTable)) {
    Log::Error("<color=orange>USER CANNOT OPT IN ima databaseKey </color>");
    return false;
  }
  const int completed = LevelOrder::instance->CountCompletedLevels();
  // Written as a side effect, and only when an event is open and no table is joined.
  Constants::LiveOpsKeyVariable = completed;
  Log::Error("The live event asks for {} levels; {} are completed", NumberToStart(), completed);
  // The upper bound is excluded: with 10 and 50, players with 10 to 49 completed levels may join.
  // A maximum of 0 admits nobody.
  return NumberToStart() <= completed && completed < Settings().maxNumberToStartEvent;
}

// Stays true after the end, until ResetLevelFinished clears the flag, so that the button still
// leads to the leaderboard while a prize waits.
bool LiveOpsController::HasJoined() const { return remainingTime > 0 || Constants::showLiveOpsFinishedDialog; }

bool LiveOpsController::CanShowLeaderboard() const {
  return Platform::Get().network.IsReachable() && Constants::foundPlayerinLiveOpsLeaderboard;
}

bool LiveOpsController::CanShowLevelDoneLeaderboardDialog() const {
  return Platform::Get().network.IsReachable() && HasJoined() &&
         FirebaseCustomController::instance->liveOpsLeaderboardData->LocalPerson();
}

void LiveOpsController::StartLiveOpsOnLevelStart() {
  // The first level loads behind the menu, where an invitation would be out of place.
  if (std::exchange(firstTimeOnLevelStart, false)) return;
  // Each threshold brings one invitation by itself, since OpenEntrance stores the number. A click
  // on the button does not look at that record.
  if (CanUserOptInLiveOps() && NumberToStart() != Prefs::GetInt(LiveOpsKeys::kInvitedAt)) OpenEntrance();
}

void LiveOpsController::OpenEntrance() const {
  Prefs::SetInt(LiveOpsKeys::kInvitedAt, NumberToStart());
  UIManager::showDialog.Raise(DialogIDs::LiveOpsEnteranceDialog);
}

// Clicks are ignored from OptedInLOEvent until NewEventStartedSetupTimer. A joined player without
// a network, or not found on the leaderboard, gets no dialog.
void LiveOpsController::LiveOpsButtonClicked() {
  if (!buttonClickEnabled) return;
  if (HasJoined()) {
    if (CanShowLeaderboard()) UIManager::showDialog.Raise(DialogIDs::LiveOpsLeaderboardDialog);
  } else if (liveOpsEnabled && CanUserOptInLiveOps()) {
    OpenEntrance();
  } else if (liveOpsEnabled) {
    UIManager::showDialog.Raise(DialogIDs::LiveOpsPreStartDialog);
  }
}

void LiveOpsController::LiveOpsDisabled() {
  Log::Error("<color=orange>LIVE OPS NOT AVAILABLE</color>");
  liveOpsEnabled = false;
  StopCountdown();
  RaiseTimer(0, false, false);
}

void LiveOpsController::LiveOpsEnabled() {
  Log::Error("<color=orange>LIVE OPS ENABLED</color>");
  liveOpsEnabled = true;
  // This zeroes the time left, so for a joined player SetUpTimer has to come after this method,
  // not before.
  StopCountdown();
  RaiseTimer(0, true, false);
}

void LiveOpsController::EnableLoader() {
  if (loaderLiveOps) loaderLiveOps->SetActive(true);
  // Bounds how long the loader stays up if nothing else calls DisableLoader.
  CallAfter("DisableLoader", kLoaderSeconds, &LiveOpsController::DisableLoader);
}

void LiveOpsController::DisableLoader() {
  if (loaderLiveOps) loaderLiveOps->SetActive(false);
}

// Meant to run once per seat: a second call would find the state at InProgress instead of CanStart
// and store kDone for a workday event that still runs.
void LiveOpsController::SettlePrizes() const {
  const bool onWorkday = AdvanceWorkdayState(WorkdayState::CanStart, WorkdayState::InProgress);
  if (onWorkday) Log::Error("WEEKDAY STATE UPDATE - IN PROGRESS");
  Prefs::SetString(LiveOpsKeys::kWorkdayEvent, onWorkday ? LiveOpsKeys::kInProgress : LiveOpsKeys::kDone);
  SaveRewards();
}

void LiveOpsController::NewEventStartedSetupTimer() {
  buttonClickEnabled = true;
  SetUpTimer();

  const int level = LevelOrder::instance->startedLevelIndex;
  if (EventLoggingController::instance) {
    EventLoggingController::instance->LogLiveEventStarted(level, Prefs::GetInt(LiveOpsKeys::kGroupIndex));
  }
  Prefs::SetInt(LiveOpsKeys::kStartLevel, level);
  Prefs::SetFloat(LiveOpsKeys::kStartRevenue, LifetimeEarnings());
  OpenLeaderboard(true);
}

void LiveOpsController::SetUpTimer() {
  Log::Info("SETUP TIMER");
  StopCountdown();
  const Moment now = Clock::UtcNow();
  // Without a stored end the time left is 0. That case, like an end already past, still starts the
  // timer, whose first tick then takes the normal path to the finish.
  remainingTime = SecondsBetween(now, BinaryDateString::Load(LiveOpsKeys::kEnd).value_or(now));
  Log::Error("TIME FROM SERVER READY - REMAINING TIME : {}", remainingTime);
  CallEvery("TimerCounter", 0, 1, &LiveOpsController::TimerCounter);
}

void LiveOpsController::StopCountdown() {
  CancelCall("TimerCounter");
  remainingTime = 0;
}

void LiveOpsController::TimerCounter() {
  remainingTime -= 1;
  if (remainingTime <= 0) return LiveOpsFinishedCounter();
  Constants::showLiveOpsFinishedDialog = false;
  RaiseTimer(RoundToInt(std::ceil(remainingTime)), true, false);
}

void LiveOpsController::LiveOpsFinishedCounter() {
  StopCountdown();
  // Comes before the signal and the Firebase call, so that whatever they set off sees a prize
  // waiting. Workday prizes apply in both states.
  AdvanceWorkdayState(WorkdayState::InProgress, WorkdayState::ShouldPickUpReward);
  RaiseTimer(0, false, true);
  FirebaseCustomController::instance->LiveOpsFinished();
}

void LiveOpsController::CurrentEventFinished() {
  Constants::showLiveOpsFinishedDialog = true;
  remainingTime = 0;
  RaiseTimer(0, false, true);
}

void LiveOpsController::OldEventFinished() {
  CurrentEventFinished();
  OpenLeaderboard(false);
}

void LiveOpsController::ScoreFinishedLevel() {
  // Taking the flag here is what makes repeated calls harmless; LevelFinished sets it again.
  if (!std::exchange(levelAwaitsScore, false)) return;
  Constants::LiveOpsScore = PointsOfCurrentLevel();
  TryUpdateScore();
}

void LiveOpsController::TryUpdateScore() {
  if (remainingTime <= 0 || Constants::showLiveOpsFinishedDialog) return;
  FirebaseCustomController::instance->UpdateScoreLiveOps(Constants::LiveOpsScore);
}

void LiveOpsController::SaveRewards() const {
  for (const auto& [name, list] : LiveOpsRewardKeys) {
    for (const LiveOpsReward& reward : Settings().*list) Prefs::SetInt(PrizeKey(name, reward.itemType), reward.amount);
  }
}

void LiveOpsController::DeleteOldRewards() const {
  for (const auto& [name, list] : LiveOpsRewardKeys) {
    // Goes through every possible key and not the current settings, which may have changed since
    // the prizes were stored.
    for (const auto type : kPrizeTypes) Prefs::Delete(PrizeKey(name, type));
  }
}

Ref<RewardableItem> LiveOpsController::GetRewardFromEvent(int standings) {
  Log::Error("GET {} REWARD", PaysWorkdayPrizes() ? "WORKDAY" : "WEEKEND");
  // Places 1 to 3 map to tiers 0 to 2; place 4 and beyond, and also 0 or less, fall to tier 3.
  return PrizeOf(standings >= 1 && standings < kTiers ? standings - 1 : kTiers - 1);
}

// Reads the stored amounts, not the settings: second place on a workday is tier 1, hence entry 5.
// Every call refills the same holder, so a result obtained earlier changes with it.
Ref<RewardableItem> LiveOpsController::PrizeOf(int tier) {
  const char* list = LiveOpsRewardKeys[PaysWorkdayPrizes() ? kTiers + tier : tier].first;
  item->rewards.clear();
  for (const auto type : kPrizeTypes) {
    const std::string key = PrizeKey(list, type);
    // The cast relies on both enums numbering their items alike.
    if (Prefs::Has(key)) item->rewards.push_back({static_cast<OneReward::ItemType>(type), Prefs::GetInt(key)});
  }
  return item;
}

void LiveOpsController::SetUpRewardIndexAndReward(int index) {
  rewardIndex = index;
  Constants::rewardableItemStatic = GetRewardFromEvent(index);
}

void LiveOpsController::CollectRewards(bool closeLeaderboardAfterwards) {
  if (AdvanceWorkdayState(WorkdayState::ShouldPickUpReward, WorkdayState::Finished)) {
    Log::Error("WEEKDAY STATE UPDATE - FINISHED");
  }
  Prefs::SetString(LiveOpsKeys::kWorkdayEvent, LiveOpsKeys::kDone);
  GrantPrize();
  if (FirebaseCustomController::instance) FirebaseCustomController::instance->SetDatabaseFinishedAfterReward();
  DeleteOldRewards();
  if (closeLeaderboardAfterwards) {
    if (BlurRenderer::instance) BlurRenderer::instance->HideBlur();
    UIManager::closeDialog.Raise(DialogIDs::LiveOpsLeaderboardDialog);
  }
  // Reset only after GrantPrize, which reports the place to analytics.
  rewardIndex = 0;
  // While this key exists CanUserOptInLiveOps refuses, so removing it opens the way to the next
  // event. Removing the test group lets the settings choose anew.
  Prefs::Delete(LiveOpsKeys::kTable);
  Prefs::Delete(LiveOpsKeys::kTestGroup);
  ResetLevelFinished();
  LiveOpsDisabled();
  CallAfter("CheckEvent", kNextEventSeconds, &LiveOpsController::CheckEvent);
}

void LiveOpsController::GrantPrize() const {
  if (EventLoggingController::instance) {
    EventLoggingController::instance->LogLiveEventClaimedReward(
        Prefs::GetInt(LiveOpsKeys::kGroupIndex), rewardIndex == 1, rewardIndex == 2, rewardIndex == 3, rewardIndex > 3);
  }
  if (!EconomyManager::instance) return;
  EconomyManager::instance->ResetLiveEventAnalyticsVariables();
  // The slot is empty when the player's record has gone from the table.
  if (Constants::rewardableItemStatic) EconomyManager::instance->RewardItem(Constants::rewardableItemStatic);
  // Emptied so that the same prize is not granted twice.
  Constants::rewardableItemStatic = nullptr;
}

void LiveOpsController::ResetLevelFinished() {
  Prefs::SetFlag(LiveOpsKeys::kRenewNumberToStart, true, "asd");
  Log::Info("CONDITION TO START - UPDATED - LIVE OPS CONTROLLER : {}", Prefs::GetInt(LiveOpsKeys::kNumberToStart));
  Constants::showLiveOpsFinishedDialog = false;
  finishedLevelInSession = false;
}
