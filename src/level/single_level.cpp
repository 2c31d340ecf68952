/*
 * Keeps one level's progress in the preferences and books how a run of it ends. LevelStarted
 * reports the start, TimerTick counts the seconds, and LevelCompleted or LevelSkipped then books
 * points, analytics, dialog states and a new stored state. Both endings share AwardPoints,
 * ReportEnding and TellStoryAndTuner. Order matters: the dialog states and the reports are worked
 * out from the state before the run, so the new state is written after them. The outcome is left
 * in static members of the dialogs, where GetLiveOpsPointsForCurrentLevel picks it up again.
 */
#include "level/single_level.h"

#include "economy/liveops/live_ops_data.h"
#include "economy/track/battlepass_level_done_dialog.h"
#include "economy/wallet/economy_manager.h"
#include "economy/wallet/purchasable_item.h"
#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/tasks/task_collection.h"
#include "services/analytics/engagement_track_controller.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/user_earnings_controller.h"
#include "services/gameservices/custom_performance_tuner_controller.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/dialogs/levels/choose_level_dialog.h"
#include "ui/dialogs/screens/level_done_dialog.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/story/story_controller.h"

REGISTER_CLASS(SingleLevel, Asset);

namespace {

using DoneState = LevelDoneDialog::LevelDoneState;

// Holds the running total of all awards, not the score of one earlier run: AwardPoints adds to it
// and TotalScore reads it.
constexpr const char* kScoreKey = "previousScore";
// Flat, and below kLeastPoints, the floor for a slow first finish.
constexpr int kPointsForSkipOrReplay = 2;
constexpr int kLeastPoints = 10;
/// Points get a random last digit, so that they do not look like a formula.
constexpr int kPointsJitter = 10;
constexpr int kEventPointsWithoutEvent = 5;
constexpr int kLevelsWithStartEvent = 10;
/// From this position on, a level scores by its own figures.
constexpr int kScoredPositions = 149;

/// The value of every position after the run before, up to and including `last`.
struct Run {
  size_t last;
  int value;
};

// Seconds by position: 2 to 4 share 120, 5 and 6 share 140.
constexpr Run kZeroPointTimes[] = {{0, 80},   {1, 100},   {4, 120},   {6, 140},   {7, 150},   {8, 170},
                                   {9, 190},  {12, 150},  {16, 200},  {20, 250},  {25, 300},  {31, 350},
                                   {38, 400}, {48, 450},  {58, 500},  {68, 550},  {79, 600},  {88, 650},
                                   {98, 700}, {108, 750}, {118, 800}, {128, 850}, {138, 900}, {149, 1000}};
// Points by position: 2 and 3 share 120, 4 has 150, 5 and 6 share 160.
constexpr Run kMaxPoints[] = {{0, 100},    {1, 110},    {3, 120},    {4, 150},    {6, 160},    {7, 170},    {8, 180},
                              {10, 200},   {13, 230},   {16, 250},   {19, 280},   {22, 320},   {25, 360},   {28, 400},
                              {32, 450},   {36, 500},   {40, 550},   {44, 600},   {48, 650},   {52, 700},   {56, 750},
                              {60, 800},   {64, 850},   {68, 900},   {74, 1000},  {79, 1100},  {84, 1200},  {89, 1300},
                              {94, 1400},  {99, 1500},  {104, 1600}, {109, 1700}, {114, 1800}, {119, 1900}, {124, 2000},
                              {130, 2200}, {136, 2400}, {142, 2600}, {148, 2800}, {149, 3000}};

// Spreads the runs into one entry per position. Each resize fills just the new slots, so `last`
// must rise from run to run; a smaller one would cut the table short. {1, 100} and then {4, 120}
// give 100 at index 1 and 120 at 2, 3 and 4. Both tables above end at 149 and so get 150 entries.
std::vector<int> TableOf(std::span<const Run> runs) {
  std::vector<int> table;
  for (const Run& run : runs) table.resize(run.last + 1, run.value);
  return table;
}

// Reads an enum stored by name. A missing key and a text that names no enumerator both give the
// fallback, but only the second is logged.
template <class State>
State StoredState(const std::string& key, State fallback) {
  const std::optional<State> stored = ParseEnum<State>(Prefs::GetString(key));
  if (!stored && Prefs::Has(key)) Log::Error("The preference {} does not hold a state; it counts as absent", key);
  return stored.value_or(fallback);
}

// The leaderboard gets the new total, the dialog just the points of this run.
void AwardPoints(int points) {
  const int total = Prefs::Add(kScoreKey, points);
  LevelDoneDialog::currentPoints = points;
  GameServicesController::instance->SendScoreToLeaderboard(total);
}

// The reports' readers expect each value in its own spelling.
const char* Lower(bool flag) { return flag ? "true" : "false"; }
const char* Capital(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void SingleLevel::Describe(ClassInfo<SingleLevel>& info) {
  info.Field("levelName", &SingleLevel::levelName)
      .Field("levelWorld", &SingleLevel::levelWorld)
      .Field("levelDescription", &SingleLevel::levelDescription)
      .Field("levelDifficulty", &SingleLevel::levelDifficulty)
      .Field("zoomZoneNames", &SingleLevel::zoomZoneNames)
      .Field("taskCollection", &SingleLevel::taskCollection)
      .Field("levelState", &SingleLevel::levelState)
      .Field("downloadState", &SingleLevel::downloadState)
      .Field("maxPoints", &SingleLevel::maxPoints)
      .Field("maxPointsTime", &SingleLevel::maxPointsTime)
      .Field("zeroPointsTime", &SingleLevel::zeroPointsTime)
      .Field("zeroPointTimes", &SingleLevel::zeroPointTimes)
      .Field("maxPointAwarded", &SingleLevel::maxPointAwarded);
}

// These are defaults. Describe registers both tables as fields, so Validate checks their length
// again.
SingleLevel::SingleLevel() : zeroPointTimes(TableOf(kZeroPointTimes)), maxPointAwarded(TableOf(kMaxPoints)) {}

void SingleLevel::Validate() {
  if (levelName.empty()) throw ContentError("a level needs a levelName");
  if (std::ranges::count(taskCollection, nullptr) > 0) throw ContentError("taskCollection has an empty entry");
  // GetPoints looks up positions 0 to 148 in both tables.
  if (std::ssize(zeroPointTimes) < kScoredPositions || std::ssize(maxPointAwarded) < kScoredPositions) {
    throw ContentError(fmt::format("zeroPointTimes and maxPointAwarded need {} entries", kScoredPositions));
  }
  // Comes after the length check because the minimum of an empty table is undefined. With the
  // defaults it compares 10 with the smaller of 600 and 80. GetPoints divides by the difference of
  // the two times, and this keeps it from being zero whichever entry is used.
  if (maxPointsTime >= std::min<float>(zeroPointsTime, std::ranges::min(zeroPointTimes))) {
    throw ContentError("maxPointsTime must be shorter than every time at which the points run out");
  }
}

void SingleLevel::SetLevelState(LevelState state) {
  levelState = state;
  SaveLevelState();
}

// Unlocks a level without setting back progress: a Skipped or Completed level keeps its state.
void SingleLevel::SetLevelActiveIfNotPassed() {
  if (levelState == LevelState::Locked) SetLevelActive();
}

void SingleLevel::SetLevelFinalSkipped() {
  if (levelState != LevelState::FinalFinished) SetLevelState(LevelState::FinalSkipped);
}

void SingleLevel::SetLevelStateDirectly(const std::string& state) {
  if (const auto parsed = ParseEnum<LevelState>(state)) SetLevelState(*parsed);
}

// Returns the stored text unparsed, and the name of the state in memory when nothing is stored.
std::string SingleLevel::GetLevelStateDirectly() const { return Prefs::GetString(StateKey(), EnumName(levelState)); }

// Temple and "15.5" give "Temple15.5", from which StateKey makes "LevelStateTemple15.5". Stored
// progress hangs on this text, so renaming a world or a level cuts it off from what was saved
// before.
std::string SingleLevel::GetLevelUniqueNameDirectly() const { return EnumName(levelWorld) + levelName; }

void SingleLevel::SaveLevelState() const { Prefs::SetString(StateKey(), EnumName(levelState)); }

void SingleLevel::LoadLevelState() { levelState = StoredState(StateKey(), levelState); }

// Deletes the stored copy only. levelState keeps its value, and the next save writes it back.
void SingleLevel::ClearLevelsState() const { Prefs::Delete(StateKey()); }

void SingleLevel::SetDownloadState(DownloadState state) {
  downloadState = state;
  SaveDownloadState();
}

void SingleLevel::SaveDownloadState() const { Prefs::SetString(DownloadStateKey(), EnumName(downloadState)); }

void SingleLevel::LoadDownloadState() { downloadState = StoredState(DownloadStateKey(), downloadState); }

void SingleLevel::ClearDownloadState() const { Prefs::Delete(DownloadStateKey()); }

// For "15.5" in Temple these are "Temple", "Temple_15.5" and "15.5".
std::vector<std::string> SingleLevel::GetLabelsForDownload() const {
  const std::string world = EnumName(levelWorld);
  return {world, world + "_" + levelName, levelName};
}

// Positions count from 0: the first sends "level_001_started" and the tenth "level_010_started".
// Later ones send just the general event, which carries the position without the added one.
void SingleLevel::LevelStarted() const {
  const int position = LevelOrder::instance->startedLevelIndex;
  if (position < kLevelsWithStartEvent) {
    EventLoggingController::instance->LogujFirebase(fmt::format("level_{:03}_started", position + 1));
  }
  EventLoggingController::instance->LogujFirebaseLevelStarted(levelName, std::to_string(position));
}

// The state before the run decides the outcome. From Active, both dialogs show a first time. From
// Skipped, the level dialog shows a first time and the points go by the clock, but the battle pass
// shows a repeat. From Completed, both show a repeat and the award is 2 points.
void SingleLevel::LevelCompleted() {
  ChooseLevelDialog::levelsDidChange = true;
  // A report that throws is logged and dropped, so the player still gets the points and the new
  // state. It runs before SetLevelState because it tells whether the level had been completed
  // earlier.
  try {
    Log::Info("LevelCompleted: {}", levelName);
    ReportEnding(Ending::Finished);
  } catch (const std::exception& error) {
    Log::Error("SingleLevel error: {}", error.what());
  }

  const bool isReplay = levelState == LevelState::Completed;
  LevelDoneDialog::levelDoneState = isReplay ? DoneState::NthTime : DoneState::FirstTime;
  BattlepassLevelDoneDialog::levelDoneState =
      levelState == LevelState::Active ? DoneState::FirstTime : DoneState::NthTime;
  AwardPoints(isReplay ? kPointsForSkipOrReplay : GetPoints(GetTimeSpentOnLevel()));
  if (!isReplay) GameServicesController::instance->LevelComplete();

  // Set before the question whether all levels are completed, so that this one already has its new
  // state.
  SetLevelState(LevelState::Completed);
  if (LevelOrder::instance->AreAllLevelsCompleted()) GameServicesController::instance->AllLevelsCompleted();
  TellStoryAndTuner(Ending::Finished);
}

// Only an Active level becomes Skipped. Skipping during a replay of a Completed level leaves it
// Completed, though the 2 points are still awarded.
void SingleLevel::LevelSkipped() {
  const bool isActive = levelState == LevelState::Active;
  LevelDoneDialog::levelDoneState = DoneState::Skipped;
  BattlepassLevelDoneDialog::levelDoneState = isActive ? DoneState::FirstTime : DoneState::NthTime;
  ChooseLevelDialog::levelsDidChange = true;
  AwardPoints(kPointsForSkipOrReplay);
  ReportEnding(Ending::Skipped);
  if (isActive) SetLevelState(LevelState::Skipped);
  TellStoryAndTuner(Ending::Skipped);
}

void SingleLevel::ReportEnding(Ending ending) const {
  using ItemType = PurchasableItem::ItemType;
  EngagementTrackController::instance->LevelFinished();
  Log::Info("Level: {}", LevelOrder::instance->startedLevelIndex);

  // GetLevelsIndex takes a non-const pointer, hence the cast in this const method. The index
  // counts from 0; the report sends it plus one.
  const int index = LevelOrder::instance->GetLevelsIndex(const_cast<SingleLevel*>(this));
  EconomyManager& economy = *EconomyManager::instance;
  const bool skipped = ending == Ending::Skipped;
  const bool usedHint = economy.numberOfHintsOnLevel > 0;
  const bool usedSkip = economy.numberOfSkipsOnLevel > 0;
  // The MG count makes usedAnySkip and usedHelp true, but is kept out of usedSkip, which is
  // reported by itself.
  const bool usedAnySkip = usedSkip || economy.numberOfMGOnLevel > 0;
  const bool usedHelp = skipped || usedHint || usedAnySkip;
  const float earnings = UserEarningsController::instance->getUserTotalEarningsInUsDollarsForLevelComplete(index);
  const float adEarnings = UserEarningsController::instance->getUserAdsEarningsInUsDollarsForLevelComplete(index);
  // The order and spelling of the last five texts are part of the report. A finish with one hint
  // and no skips sends "false", "True", "False", "true", "false"; a skip without hints sends
  // "false", "False", "true", "true", "False".
  EventLoggingController::instance->LogujFirebaseLevelCompleted(
      levelName, index + 1, economy.GetBalance(ItemType::Coins), economy.GetBalance(ItemType::Hints),
      economy.GetBalance(ItemType::Skips), GetTimeSpentOnLevel(), economy.numberOfHintsOnLevel,
      economy.numberOfSkipsOnLevel, economy.numberOfMGOnLevel, levelState != LevelState::Completed, earnings,
      adEarnings, Lower(!usedHelp), Capital(usedHint), skipped ? Lower(true) : Capital(usedSkip), Lower(usedHelp),
      skipped ? Capital(usedHint) : Lower(usedHint && usedAnySkip));
}

// The story hears only of a run of the active level, and only if a StoryController exists; the
// tuner hears of both endings in any case.
void SingleLevel::TellStoryAndTuner(Ending ending) {
  if (LevelOrder::instance->isActiveLevelPlaying && StoryController::instance) {
    StoryController::instance->lastLevelWasSkipped = ending == Ending::Skipped;
    StoryController::instance->lastLevelDifficulty = levelDifficulty;
  }
  CustomPerformanceTunerController::instance->LevelFinished(this);
}

void SingleLevel::TimerTick() {
  if (UIManager::instance->IsGameplayOnlyActive()) ++secondsInLevel;
}

int SingleLevel::TotalScore() { return Prefs::GetInt(kScoreKey); }

// Overwrites zeroPointsTime and maxPoints with the table entries for positions 0 to 148; from 149
// on, or without an order, the level's own values stand.
int SingleLevel::GetPoints(float secondsUsed) {
  if (const Ref<LevelOrder> order = LevelOrder::instance; order && order->activeLevelIndex < kScoredPositions) {
    zeroPointsTime = static_cast<float>(zeroPointTimes.at(order->activeLevelIndex));
    maxPoints = maxPointAwarded.at(order->activeLevelIndex);
  }
  if (secondsUsed < maxPointsTime) return maxPoints;
  if (secondsUsed > zeroPointsTime) return kLeastPoints;

  // A straight line from maxPoints at maxPointsTime down to 0 at zeroPointsTime, plus the jitter.
  // At position 0, with times 10 and 80 and 100 points, 45 seconds give -35 * 100 / -70 = 50
  // before the jitter.
  Random& random = Random::For(ClassName());
  const float points =
      (secondsUsed - zeroPointsTime) * maxPoints / (maxPointsTime - zeroPointsTime) + random.Range(0, kPointsJitter);
  // Near the fast end the jitter can pass the maximum: 11 seconds in that example give about 98.6
  // before it. A fresh jitter is then taken off the maximum instead.
  if (points > maxPoints) return maxPoints - random.Range(0, kPointsJitter);
  return std::max(static_cast<int>(points), kLeastPoints);
}

// Needs LevelCompleted or LevelSkipped to have run first, since it goes by the dialog state they
// set.
int SingleLevel::GetLiveOpsPointsForCurrentLevel(const LiveOpsField& liveOpsField) const {
  if (!liveOpsField.eventActive) return kEventPointsWithoutEvent;
  if (LevelDoneDialog::levelDoneState == DoneState::Skipped) return liveOpsField.scoreForSkippedLevel;
  if (LevelDoneDialog::levelDoneState == DoneState::NthTime) return liveOpsField.scoreForRepeatLevel;
  // The first band that ends after the time spent wins, so the bands must be sorted by rising
  // maxtime. With bands ending at 30 and 60, 45 seconds take the second, and exactly 60 falls
  // through to the minimum.
  for (const LiveOpsTimeScore& band : liveOpsField.scoresScheme) {
    if (GetTimeSpentOnLevel() < band.maxtime) return band.score;
  }
  return liveOpsField.scoreMinimum;
}

void SingleLevel::SetAllNotCompleted() {
  for (const Ref<TaskCollection> collection : taskCollection) {
    // Which collections are active is the task engine's to say.
    const bool wasActive = collection->isActive;
    collection->Reset();
    collection->isActive = wasActive;
  }
}

// The hint group is the collection's own position: of seven collections, the last two get 5 and 6.
void SingleLevel::FixAquariumTasks() {
  const int count = static_cast<int>(taskCollection.size());
  if (count < 2) return;
  for (const int position : {count - 2, count - 1}) taskCollection[position]->hintGroup = position;
}
