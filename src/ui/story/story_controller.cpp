/*
 * Chooses a story scene when a level starts and asks for the dialog that plays it. `IsSceneDue`
 * filters first; then the groups are tried in order of preference, and the first with an unseen
 * scene wins. The choice travels through static fields of `StoryDialogPlayer`, which reads them
 * when its dialog is enabled, so they must be set before the dialog is raised. Progress is kept in
 * `Prefs` as one counter for each group plus the level of the last scene.
 */
#include "ui/story/story_controller.h"

#include "engine/assets/describe.h"
#include "level/level_manager.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/story/story_dialog_player.h"

namespace {

constexpr std::string_view kLastShownKey = "lastStoryShownOnLevel", kDisabledKey = "storyDialogsDisabled";
// After a scene on level 10, levels 11 and 12 are refused and 13 is the first that can show
// another.
constexpr int kLevelsBetweenScenes = 2;
// Levels up to 33 draw from Early, 34 to 66 from Medium, and 67 onwards from Late.
constexpr int kFirstMediumLevel = 34, kFirstLateLevel = 67;
constexpr int kSkipsForFirstOffer = 3, kSkipsForSecondOffer = 8;
constexpr double kReviewLineSeconds = 2, kReviewGroupSeconds = 1;

bool Refuse(std::string_view reason) {
  Log::Info("StoryController {}", reason);
  return false;
}

void OpenChosenScene() {
  // Cleared because the same dialog also plays the onboarding, which would otherwise take
  // precedence over the chosen scene.
  StoryDialogPlayer::isTutorial = false;
  UIManager::showDialog.Raise(DialogIDs::TutorialDialog);
}

}  // namespace

REGISTER_CLASS(StoryController, Component);

void StoryController::Describe(ClassInfo<StoryController>& info) {
  info.Field("levelToStart", &StoryController::levelToStart)
      .Field("numberOfLinearStories", &StoryController::numberOfLinearStories)
      .Field("numberOfEarlyStories", &StoryController::numberOfEarlyStories)
      .Field("numberOfMediumStories", &StoryController::numberOfMediumStories)
      .Field("numberOfLateStories", &StoryController::numberOfLateStories);
  info.Operation("LevelStarted", &StoryController::LevelStarted)
      .Operation("StorySkipped", &StoryController::StorySkipped)
      .Operation("ResetStoryProgress", &StoryController::ResetStoryProgress)
      .Operation("TestAllStories", &StoryController::TestAllStories);
}

void StoryController::OnStart() {
  instance = this;
  // The key's presence alone switches the story off; its value is not read.
  if (Prefs::Has(kDisabledKey)) Constants::storyDialogsEnabled = false;
  LevelManager::levelStarted.Add(this, &StoryController::LevelStarted);
}

void StoryController::LevelStarted() {
  if (!IsSceneDue()) return;
  // The order is the priority, and short-circuiting matters: each attempt that succeeds also
  // counts a scene as shown, so a second one must not run. When all groups are used up, the
  // last-shown level stays unchanged.
  if (!TryToShowHardLevelsStory() && !TryToShowLinearStory() && !TryToShowAnyStory()) return;
  Prefs::SetInt(kLastShownKey, LevelOrder::instance->activeLevelIndex);
  OpenChosenScene();
}

bool StoryController::IsSceneDue() const {
  if (!Constants::storyEnabledOnRemote) return Refuse("iskljuceno na firebase remote");
  if (!Constants::storyDialogsEnabled) return Refuse("korisnik iskljucio story");
  const LevelManager::TypeOfLoading cause = LevelManager::instance->GetCurrentTypeOfLoading();
  // Scenes belong between levels, so a level loaded for another cause than finishing the previous
  // one gets none.
  if (cause != LevelManager::TypeOfLoading::LevelFinished) {
    return Refuse(
        fmt::format("nije dosao iz level done dijaloga, ne prikazujes story,dosao je iz  {}", EnumName(cause)));
  }
  if (!LevelOrder::instance->isActiveLevelPlaying) return Refuse("nije aktivan nivo, ne prikazujes story");
  const int level = LevelOrder::instance->activeLevelIndex;
  Log::Info("StoryController pokusava da prikaze na active level {}", level);
  if (level < levelToStart) return Refuse("nije dosao do 8og nivoa, ne prikazujes story");
  // Going back to a level below the one of the last scene is refused here as well, since the
  // stored index is then the larger.
  if (Prefs::GetInt(kLastShownKey) >= level - kLevelsBetweenScenes) {
    return Refuse("nisu prosla 3 nivoa, ne prikazujes story");
  }
  return true;
}

bool StoryController::TryToShowHardLevelsStory() {
  // An easy level qualifies only if it was skipped; any other difficulty qualifies either way.
  // When the matching group is used up, the caller moves on to the linear story.
  if (lastLevelDifficulty == SingleLevel::LevelDifficulty::Easy && !lastLevelWasSkipped) return false;
  const int level = LevelOrder::instance->startedLevelIndex;
  if (level < kFirstMediumLevel) return TakeNextScene(Thread::Early);
  return TakeNextScene(level < kFirstLateLevel ? Thread::Medium : Thread::Late);
}

bool StoryController::TryToShowLinearStory() {
  Log::Info("TryToShowLinearStory: {}", Prefs::GetInt(ShownKey(Thread::Linear)));
  return TakeNextScene(Thread::Linear);
}

bool StoryController::TryToShowAnyStory() {
  return TakeNextScene(Thread::Early) || TakeNextScene(Thread::Medium) || TakeNextScene(Thread::Late);
}

// The stored count doubles as the index of the next scene: with 3 shown, index 3 is chosen, which
// is title "4", and 4 is stored. It is counted when chosen, not when read to its end.
bool StoryController::TakeNextScene(Thread thread) {
  const std::string key = ShownKey(thread);
  // A negative stored value is treated as none shown, so the index cannot fall below 0.
  const int shown = std::max(Prefs::GetInt(key), 0);
  if (shown >= SceneCount(thread)) return false;
  Choose(thread, shown);
  Prefs::SetInt(key, shown + 1);
  Log::Info("{}: {}", key, shown + 1);
  return true;
}

// The enumerator's name is part of the stored key, as in "numberOfShownEarlyStories". Renaming one
// would lose players' progress, and also the match with the script's groups.
std::string StoryController::ShownKey(Thread thread) { return fmt::format("numberOfShown{}Stories", EnumName(thread)); }

void StoryController::Choose(Thread thread, int index) {
  Log::Info("StoryController Show{}Story{}{}", EnumName(thread), thread == Thread::Linear ? "_" : "", index);
  StoryDialogPlayer::groupToShow = std::string(EnumName(thread));
  // Titles in the script count from 1, indexes from 0.
  StoryDialogPlayer::titleToShow = std::to_string(index + 1);
}

int StoryController::SceneCount(Thread thread) const {
  // The order must follow `Thread`, whose value is the index here.
  const std::array counts{numberOfLinearStories, numberOfEarlyStories, numberOfMediumStories, numberOfLateStories};
  return counts.at(static_cast<size_t>(thread));
}

void StoryController::StorySkipped() {
  const int skips = Prefs::Add("numberOfSkippedStories", 1);
  if (skips < kSkipsForFirstOffer) return;
  const bool secondOfferDue = skips >= kSkipsForSecondOffer && Constants::storyDialogsEnabled;
  // The second claim is tried only if the first fails, so one skip cannot use up both offers. The
  // second also needs 8 skips and the story still switched on.
  if (Prefs::Claim("askedToDisableStories") || (secondOfferDue && Prefs::Claim("askedToDisableStories2"))) {
    UIManager::showDialog.Raise(DialogIDs::DisableStoryDialog);
  }
}

void StoryController::ResetStoryProgress() {
  Prefs::Delete(kLastShownKey);
  Prefs::Delete(kDisabledKey);
  for (const Thread thread : kThreads) Prefs::Delete(ShownKey(thread));
  // `OnStart` reads the disabled key just once, so deleting it would not bring the story back in
  // this session without this.
  Constants::storyDialogsEnabled = true;
}

// Goes through `Choose` directly, which leaves the counters alone. The wait after opening gives
// the dialog time to be enabled, as its `instance` and `numberOfSteps` are read next.
Routine StoryController::TestAllStories() {
  for (const Thread thread : kThreads) {
    for (int scene = 0; scene < SceneCount(thread); ++scene) {
      Choose(thread, scene);
      OpenChosenScene();
      co_await Seconds(kReviewLineSeconds);
      // The count is copied at the start. A scene of 5 lines gets 5 presses: four to advance and
      // one to close it.
      for (int lines = StoryDialogPlayer::instance->numberOfSteps; lines > 0; --lines) {
        StoryDialogPlayer::instance->NextButtonClicked();
        co_await Seconds(kReviewLineSeconds);
      }
    }
    co_await Seconds(kReviewGroupSeconds);
  }
}
