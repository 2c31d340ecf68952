// The half of LevelOrder that puts the levels in order and answers questions about them.
#include <charconv>

#include "engine/assets/value.h"
#include "level/level_order.h"
#include "level/single_level.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "ui/dialogs/levels/choose_level_dialog.h"
#include "ui/dialogs/screens/main_menu_screen.h"
#include "ui/story/story_controller.h"

namespace {

using LevelState = SingleLevel::LevelState;
using LevelsOrderList = LevelOrder::LevelsOrderList;

constexpr const char* kNamesMember = "levelNames";

bool Holds(const LevelsReordable& levels, Ref<SingleLevel> level) { return std::ranges::count(levels, level) > 0; }

/// Chapter and number, so that "9.5" comes before "10.1".
std::pair<int, int> NumbersOf(const std::string& levelName) {
  std::pair<int, int> numbers;
  const char* end = levelName.data() + levelName.size();
  const char* point = std::from_chars(levelName.data(), end, numbers.first).ptr;
  if (point != end) std::from_chars(point + 1, end, numbers.second);
  return numbers;
}

LevelsOrderList GetDefaultLevelOrder(const LevelsReordable& levels) { return LevelsOrderList::Of(levels); }

LevelsOrderList GetEmptyBlackList() { return {}; }

LevelsOrderList StoredList(const std::string& key, LevelsOrderList fallback) {
  if (Prefs::Has(key) && !fallback.LoadFromJson(Prefs::GetString(key))) {
    Log::Error("The stored {} cannot be read, and is passed over", key);
  }
  return fallback;
}

}  // namespace

LevelsOrderList LevelsOrderList::Of(const LevelsReordable& levels) {
  LevelsOrderList list;
  for (const Ref<SingleLevel> level : levels) list.levelNames.push_back(level->levelName);
  return list;
}

bool LevelsOrderList::Contains(const std::string& name) const { return std::ranges::count(levelNames, name) > 0; }

std::string LevelsOrderList::GetJson() const {
  Value record = Value::Record();
  record.Set(kNamesMember, Value::List({levelNames.begin(), levelNames.end()}));
  return record.ToJson();
}

bool LevelsOrderList::LoadFromJson(const std::string& json) {
  try {
    const Value record = Value::Parse(json);
    std::vector<std::string> names;
    for (const Value& name : record.At(kNamesMember).AsList()) names.push_back(name.String());
    levelNames = std::move(names);
    return true;
  } catch (const ContentError&) {
    return false;
  }
}

void LevelOrder::Validate() {
  if (defaultLevels.empty()) throw ContentError("LevelOrder needs at least one level");
  std::ranges::stable_sort(defaultLevels, {}, [&](Ref<SingleLevel> level) {
    return std::pair(std::ranges::find(openingLevels, level->levelName), NumbersOf(level->levelName));
  });
}

void LevelOrder::SortLevelsByOrder(bool loadLevelAfterGenerate) {
  const LevelsOrderList order = StoredList(Constants::defaultLevelOrderVersion, GetDefaultLevelOrder(defaultLevels));
  const LevelsOrderList blacklist = StoredList(Constants::defaultLevelBlackList, GetEmptyBlackList());
  Log::Info("levelsJson: {}", order.GetJson());
  Log::Info("blackListJson: {}", blacklist.GetJson());

  const LevelsReordable allowed = WithoutBlacklisted(blacklist);
  defaultLevels.clear();
  for (const std::string& name : order.levelNames) {
    std::ranges::copy_if(allowed, std::back_inserter(defaultLevels),
                         [&](Ref<SingleLevel> level) { return level->levelName == name; });
  }

  // This is how the levels of an update join a stored order.
  const size_t listed = defaultLevels.size();
  for (const Ref<SingleLevel> level : allowed) {
    if (!Holds(defaultLevels, level)) defaultLevels.push_back(level);
  }
  if (defaultLevels.size() > listed) {
    Prefs::SetString(Constants::defaultLevelOrderVersion, LevelsOrderList::Of(defaultLevels).GetJson());
  }
  GenerateLevels(loadLevelAfterGenerate);
}

LevelsReordable LevelOrder::WithoutBlacklisted(const LevelsOrderList& blacklist) const {
  const auto isListed = [&](Ref<SingleLevel> level) { return blacklist.Contains(level->levelName); };
  const bool leavesNothing = std::ranges::all_of(defaultLevels, isListed);
  LevelsReordable allowed;
  for (const Ref<SingleLevel> level : defaultLevels) {
    if (isListed(level) && !leavesNothing && !IsInUse(level)) {
      Log::Error("LEVEL BLACKLISTED: {}", level->levelName);
    } else if (!Holds(allowed, level)) {
      allowed.push_back(level);
    }
  }
  return allowed;
}

bool LevelOrder::IsInUse(Ref<SingleLevel> level) const {
  return !finalLevels.empty() && (level == ActiveLevel() || level == levelManager->singleLevel);
}

void LevelOrder::GenerateLevels(bool loadLevelAfterGenerate) {
  const Ref<SingleLevel> started = finalLevels.empty() ? nullptr : StartedLevel();
  const auto appendAll = [&](auto matches) {
    std::ranges::copy_if(defaultLevels, std::back_inserter(finalLevels), matches);
  };

  LoadStates();
  finalLevels.clear();
  appendAll([](Ref<SingleLevel> level) { return level->IsPassed(); });
  const auto active = std::ranges::find(defaultLevels, LevelState::Active, &SingleLevel::levelState);
  bool foundActive = active != defaultLevels.end();
  if (foundActive) {
    finalLevels.push_back(*active);
    activeLevelIndex = LastIndex();
  }
  foundActive |= PlaceFinalLevels();
  appendAll([](Ref<SingleLevel> level) { return level->levelState == LevelState::Locked; });
  if (!foundActive) ActivateFirstLockedLevel();

  // A level may be in play while the positions shift, and must be booked as itself.
  if (started) startedLevelIndex = Holds(finalLevels, started) ? GetLevelsIndex(started) : activeLevelIndex;
  Log::Info("generate: activeLevelIndex: {}", activeLevelIndex);
  if (loadLevelAfterGenerate) ContinueLoading();
}

void LevelOrder::LoadStates() {
  Ref<SingleLevel> active;
  for (int position = 0; position < std::ssize(defaultLevels); ++position) {
    const Ref<SingleLevel> level = defaultLevels[position];
    level->LoadLevelState();
    level->LoadDownloadState();
    if (unlockAllLevels) level->levelState = LevelState::Completed;
    if (level->levelState != LevelState::Active) continue;
    if (!active) active = level;
    if (level == active) continue;
    Log::Error("{} multiple active levels: {}", position, level->levelName);
    level->SetLevelState(LevelState::Locked);
  }
}

bool LevelOrder::PlaceFinalLevels() {
  for (const Ref<SingleLevel> level : defaultLevels) {
    const bool finished = level->levelState == LevelState::FinalFinished;
    if (!finished && level->levelState != LevelState::FinalSkipped) continue;
    finalLevels.push_back(level);
    if (level == defaultLevels.back()) {
      Log::Info("Level order i dalje je zadnji nivo, nisu dodavani novi nivoi: {}", level->levelName);
      activeLevelIndex = LastIndex();
      return true;
    }
    level->SetLevelState(finished ? LevelState::Completed : LevelState::Skipped);
    Log::Info(
        "Level order dodati su novi nivoi, sledeci zakljucan postaje aktivan a ovaj se vraca na completed/skipped");
  }
  return false;
}

void LevelOrder::ActivateFirstLockedLevel() {
  const auto locked = std::ranges::find(finalLevels, LevelState::Locked, &SingleLevel::levelState);
  if (locked == finalLevels.end()) {
    activeLevelIndex = LastIndex();
    return;
  }
  (*locked)->SetLevelActive();
  activeLevelIndex = static_cast<int>(locked - finalLevels.begin());
}

void LevelOrder::ResetLevelProgress() {
  if (StoryController::instance) StoryController::instance->ResetStoryProgress();
  LockAllLevelsAfterFirst();
  for (const Ref<SingleLevel> level : defaultLevels) level->SaveLevelState();
  GenerateLevels(true);
  if (MainMenuScreen::instance) MainMenuScreen::instance->RefreshLevelNameLoad();
  if (ChooseLevelDialog::instance) ChooseLevelDialog::instance->UserResetLevels();
}

void LevelOrder::UnLockAllLevels() {
  ChooseLevelDialog::levelsDidChange = true;
  for (const Ref<SingleLevel> level : defaultLevels) level->levelState = LevelState::Completed;
}

void LevelOrder::LockAllLevelsAfterFirst() {
  for (const Ref<SingleLevel> level : defaultLevels) level->levelState = LevelState::Locked;
  defaultLevels.at(0)->levelState = LevelState::Active;
}

int LevelOrder::GetLevelsIndex(Ref<SingleLevel> level) const {
  const auto found = std::ranges::find(finalLevels, level->levelName, &SingleLevel::levelName);
  return found == finalLevels.end() ? -1 : static_cast<int>(found - finalLevels.begin());
}

LevelState LevelOrder::GetLevelState(int levelIndex) const {
  return levelIndex > LastIndex() ? LevelState::Locked : finalLevels.at(levelIndex)->levelState;
}

bool LevelOrder::AreAllLevelsCompleted() const {
  return std::ranges::count(defaultLevels, LevelState::Completed, &SingleLevel::levelState) ==
         std::ssize(defaultLevels);
}

int LevelOrder::CountCompletedLevels() const {
  return static_cast<int>(std::ranges::count_if(defaultLevels, &SingleLevel::IsPassed));
}

Ref<SingleLevel> LevelOrder::Neighbour(Ref<SingleLevel> current, int step) const {
  const auto found = std::ranges::find(defaultLevels, current);
  if (found == defaultLevels.end()) return {};
  const int position = static_cast<int>(found - defaultLevels.begin());
  return defaultLevels[Wrap(position + step, static_cast<int>(defaultLevels.size()))];
}

bool LevelOrder::IsWallHit() const {
  using enum SingleLevel::DownloadState;
  int locked = 0, ready = 0;
  for (const Ref<SingleLevel> level : finalLevels) {
    if (level->levelState != LevelState::Locked) continue;
    ++locked;
    if (level->downloadState == Downloaded || level->downloadState == InBuild) ++ready;
  }
  if (locked == 0) Log::Info("no more locked levels");
  return ready <= 1 && ready < locked;
}
