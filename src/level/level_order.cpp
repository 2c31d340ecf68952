// The half of LevelOrder that starts and ends levels; level_order_sorting.cpp puts them in order.
#include "level/level_order.h"

#include "economy/liveops/live_ops_controller.h"
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"
#include "level/content/asset_management_controller.h"
#include "level/hints/hint_hand_controller.h"
#include "level/level_manager.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/constants.h"
#include "scene/input/input_manager.h"
#include "scene/inventory/asset_bar.h"
#include "scene/reactions/reaction_controller.h"
#include "ui/book/book_interface_controller.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/screens/level_done_dialog.h"
#include "ui/dialogs/screens/loading_panel.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"

REGISTER_CLASS(LevelOrder, Component);

namespace {

using TypeOfLoading = LevelManager::TypeOfLoading;

constexpr const char* kFinishReaction = "Finish level";
/// What the loading page needs to cover the screen.
constexpr float kCoverSeconds = 1;
constexpr float kAquariumSeconds = 2.5f;
constexpr float kAquariumSceneSeconds = 2.9f;
constexpr float kDialogAfterFinishSeconds = 0.1f;
constexpr float kDialogAfterSkipSeconds = 3;

void Show(DialogIDs dialog) { UIManager::showDialog.Raise(dialog); }
void Close(DialogIDs dialog) { UIManager::closeDialog.Raise(dialog); }

void DropWhatIsHeld() {
  InputManager::instance->ForceRelease();
  AssetBar::instance->Deselect(false, true);
}

}  // namespace

void LevelOrder::Describe(ClassInfo<LevelOrder>& info) {
  info.Field("levelManager", &LevelOrder::levelManager)
      .Field("defaultLevels", &LevelOrder::defaultLevels)
      .Field("openingLevels", &LevelOrder::openingLevels)
      .Field("unlockAllLevels", &LevelOrder::unlockAllLevels)
      .Field("loadFromScene", &LevelOrder::loadFromScene)
      .Field("closeZoomZone", &LevelOrder::closeZoomZone)
      .Field("blockGamePlay", &LevelOrder::blockGamePlay)
      .Field("levelText", &LevelOrder::levelText)
      .Field("cameraAnimator", &LevelOrder::cameraAnimator)
      .Field("playSectionAnimator", &LevelOrder::playSectionAnimator);
  info.Operation("ActiveLevelStarted", &LevelOrder::ActiveLevelStarted)
      .Operation("SpawnLevelByIndex", &LevelOrder::SpawnLevelByIndex)
      .Operation("RestartLevel", &LevelOrder::RestartLevel)
      .Operation("ForceRestartLevel", &LevelOrder::ForceRestartLevel)
      .Operation("NextLevel", &LevelOrder::NextLevel)
      .Operation("PreviousLevel", &LevelOrder::PreviousLevel)
      .Operation("LoadLevelFromScene", &LevelOrder::LoadLevelFromScene)
      .Operation("LevelCompletedDialogClosed", &LevelOrder::LevelCompletedDialogClosed)
      .Operation("LoadFinalLevelAgain", &LevelOrder::LoadFinalLevelAgain)
      .Operation("ExitNotFinishedLevel", &LevelOrder::ExitNotFinishedLevel)
      .Operation("ResetLevelProgress", &LevelOrder::ResetLevelProgress)
      .Operation("UnLockAllLevels", &LevelOrder::UnLockAllLevels)
      .Operation("LockAllLevelsAfterFirst", &LevelOrder::LockAllLevelsAfterFirst);
}

LevelOrder::LevelOrder() { instance = this; }

void LevelOrder::OnStart() {
  SortLevelsByOrder(true);
  ReactionController::instance->hint.Add(this, &LevelOrder::LevelFinishedReaction);
}

void LevelOrder::SteamAfterLoad() {
  Log::Error("EOS SteamAfterLoad");
  ReactionController::instance->hint.Remove(this);
  OnStart();
}

void LevelOrder::LoadLevelAfterLoadProgress() {
  GenerateLevels(false);
  LoadBehindCover("WaitAndSpawnActive", &LevelOrder::WaitAndSpawnActive);
}

void LevelOrder::ContinueLoading() {
  Log::Info("Loading.. ContinueAfterDownloadCheck");
  SpawnActiveLevel();
}

void LevelOrder::SpawnActiveLevel() {
  Log::Info("SPAWN ACTIVE!");
  loadFromScene = false;
  CameraMoveController::instance->ReturnToDefault();
  Load(ActiveLevel(), TypeOfLoading::FromScene);
  ShowLevelNumber(activeLevelIndex);
}

void LevelOrder::WaitAndSpawnActive() { Load(ActiveLevel(), TypeOfLoading::FromScene); }

void LevelOrder::LoadBehindCover(std::string_view name, void (LevelOrder::*load)()) {
  LoadingPanel::instance->ShowLoading();
  CallAfter(name, kCoverSeconds, load);
}

void LevelOrder::Load(Ref<SingleLevel> level, TypeOfLoading why) {
  endingBooked = false;
  if (aquariumFinish.IsRunning()) {
    aquariumFinish.Stop();
    SetAquariumFinishShown(false);
  }
  if (levelManager->singleLevel) levelManager->DestroyCurrent();
  // The level before may have sent the camera off while the cover came down.
  CameraMoveController::instance->ReturnToDefault();
  level->levelIndex = GetLevelsIndex(level);
  levelManager->singleLevel = level;
  levelManager->LoadLevel(why);
}

void LevelOrder::ShowLevelNumber(int index) {
  if (levelText) levelText->text = fmt::format("Level {}", index + 1);
}

void LevelOrder::ActiveLevelStarted() {
  StartCheckAllLevelsDownloadState();
  const Ref<AssetManagementController> downloads = AssetManagementController::instance;
  if (downloads->DidHitTheWall()) return downloads->LevelsLoaded(false);

  CameraMoveController::instance->ReturnToDefault();
  AnimateCameraToLevel();
  if (levelManager->singleLevel && levelManager->singleLevel != ActiveLevel()) {
    LoadBehindCover("WaitAndSpawnActive", &LevelOrder::WaitAndSpawnActive);
  }
  isActiveLevelPlaying = true;
  startedLevelIndex = activeLevelIndex;
  ActiveLevel()->LevelStarted();
}

void LevelOrder::AnimateCameraToLevel() {
  for (const Ref<Animator> animator : {cameraAnimator, playSectionAnimator}) {
    if (animator) animator->SetTrigger("Load");
  }
  if (BookInterfaceController::instance) BookInterfaceController::instance->SetPlaySection(true);
}

void LevelOrder::SpawnLevelByIndex(int index, bool forceLoad) {
  const Ref<SingleLevel> level = finalLevels.at(index);
  startedLevelIndex = index;
  isActiveLevelPlaying = index == activeLevelIndex;
  if (isActiveLevelPlaying && !forceLoad) {
    Log::Info("SpawnLevelByIndex already active");
    Close(DialogIDs::MainMenu);
    Show(DialogIDs::GamePlayMenu);
    return;
  }
  CameraMoveController::instance->ReturnToDefault();
  levelManager->singleLevel = level;
  LoadingPanel::instance->ShowLoading();
  Run(WaitAndSpawnByIndexLevel(level));
}

Routine LevelOrder::WaitAndSpawnByIndexLevel(Ref<SingleLevel> level) {
  co_await Seconds(kCoverSeconds);
  Close(DialogIDs::MainMenu);
  Show(DialogIDs::GamePlayMenu);
  Load(level, TypeOfLoading::ChooseLevel);
  ShowLevelNumber(level->levelIndex);
  level->LevelStarted();
}

void LevelOrder::RestartLevel() {
  ZoomZoneController::instance->CloseAllZoomZones();
  DropWhatIsHeld();
  SpawnLevelByIndex(startedLevelIndex, true);
}

void LevelOrder::NextLevel() { SpawnLevelByIndex(Wrap(startedLevelIndex + 1, LastIndex() + 1), true); }

void LevelOrder::PreviousLevel() { SpawnLevelByIndex(Wrap(startedLevelIndex - 1, LastIndex() + 1), true); }

void LevelOrder::LoadLevelFromScene() {
  const Ref<SingleLevel> level = levelManager->singleLevel;
  if (!level || GetLevelsIndex(level) < 0) return;
  activeLevelIndex = GetLevelsIndex(level);
  level->SetLevelActive();
  CameraMoveController::instance->ReturnToDefault();
  Load(level, TypeOfLoading::FromScene);
}

void LevelOrder::LevelLoaded() {
  if (!std::exchange(checkedAddressablesLevels, true)) StartCheckAllLevelsDownloadState();
}

void LevelOrder::StartCheckAllLevelsDownloadState() {
  downloadStateCheck.Stop();
  downloadStateCheck = Run(CheckAllLevelsDownloadState());
}

Routine LevelOrder::CheckAllLevelsDownloadState() {
  // A copy, as a fetched order may replace the list in the meantime.
  const LevelsReordable levels = defaultLevels;
  for (const Ref<SingleLevel> level : levels) {
    co_await AssetManagementController::instance->CheckLevelDownloadState(level, Content::Join::Union);
  }
  AssetManagementController::instance->LevelsLoaded(true);
}

void LevelOrder::LevelFinishedReaction(const std::string& reactionId, CompletionType completionType) {
  Log::Info("logReaction reactionId: {}   completionType: {}", reactionId, EnumName(completionType));
  if (completionType != CompletionType::Normal || endingBooked) return;
  if (reactionId == "AquariumDone" || reactionId == "AquariumDoneScene") {
    const bool inZone = reactionId == "AquariumDone";
    LevelDoneDialog::isFirstAnimation = inZone;
    aquariumFinish = Run(WaitAndFinishLevel(inZone ? kAquariumSeconds : kAquariumSceneSeconds));
  } else if (reactionId == kFinishReaction) {
    FinishLevel();
  } else if (reactionId == "Level Skipped") {
    SkipLevel();
  }
}

Routine LevelOrder::WaitAndFinishLevel(float delay) {
  SetAquariumFinishShown(true);
  // Settings, help or the shop opened now would act on a level that has already ended.
  LevelManager::SetLevelButtonsInteractive(false);
  InputManager::instance->ForceDisableInputsForDuration(delay);
  Log::Info("WaitAndFinishLevel");
  co_await Seconds(delay);
  ReactionController::instance->hint.Raise(kFinishReaction, CompletionType::Normal);
  if (closeZoomZone) closeZoomZone->alpha = 1;
}

void LevelOrder::SetAquariumFinishShown(bool shown) {
  blockGamePlay->SetActive(shown);
  if (closeZoomZone) closeZoomZone->alpha = shown ? 0 : 1;
}

void LevelOrder::FinishLevel() {
  Log::Info("LevelFinishedReaction");
  EndPlay();
  LevelManager::levelFinished.Raise();
  StartedLevel()->LevelCompleted();
  Run(WaitAndShowLevelDoneDialog(kDialogAfterFinishSeconds));
  Advance(&SingleLevel::SetLevelFinalFinished);
}

void LevelOrder::SkipLevel() {
  Log::Info("LevelSkippedReaction");
  EndPlay();
  Run(WaitAndShowLevelDoneDialog(kDialogAfterSkipSeconds));
  StartedLevel()->LevelSkipped();
  Advance(&SingleLevel::SetLevelFinalSkipped);
}

void LevelOrder::EndPlay() {
  endingBooked = true;
  LevelManager::SetLevelButtonsInteractive(false);
  LevelDoneDialog::levelIndex = startedLevelIndex;
  DropWhatIsHeld();
  HintHandController::instance->LevelFinished();
}

void LevelOrder::Advance(void (SingleLevel::*markAsFinal)()) {
  if (!isActiveLevelPlaying) {
    if (startedLevelIndex < LastIndex()) finalLevels[startedLevelIndex + 1]->SetLevelActiveIfNotPassed();
  } else if (activeLevelIndex == LastIndex()) {
    Log::Info("all levels finished what now?");
    allLevelsFinished = true;
    std::invoke(markAsFinal, *ActiveLevel());
  } else {
    ++activeLevelIndex;
    ActiveLevel()->SetLevelActive();
  }
  if (LiveOpsController::instance) LiveOpsController::instance->LevelFinished();
}

Routine LevelOrder::WaitAndShowLevelDoneDialog(float waitTime) {
  ZoomZoneController::instance->CloseAllZoomZones();
  CameraMoveController::instance->ResetCameraPositionAndZoomToMiddle();
  InputManager::instance->DisableInputsForDuration(waitTime);
  co_await Seconds(waitTime);
  Close(DialogIDs::GamePlayMenu);
  blockGamePlay->SetActive(false);
  const bool onRewardTrack = Constants::newBattlePassUser && Constants::battlePassEnabled;
  Show(onRewardTrack ? DialogIDs::LevelDoneBattlePass : DialogIDs::LevelDone);
}

void LevelOrder::LevelCompletedDialogClosed() {
  SoundManager::instance->ExitedLevel();
  LevelDoneDialog::showTutorialFinished = false;
  Close(DialogIDs::LevelDone);
  Close(DialogIDs::TutorialCompleteDialog);
  Close(DialogIDs::LevelDoneBattlePass);
  AssetManagementController::instance->LevelsLoaded(false);
  CameraMoveController::instance->ReturnToDefault();

  if (activeLevelIndex == startedLevelIndex) {
    if (activeLevelIndex == LastIndex()) return Show(DialogIDs::AllLevelsCompletedDialog);
    ++activeLevelIndex;
  }
  startedLevelIndex = activeLevelIndex;
  LoadBehindCover("WaitAndLoadNewLevel", &LevelOrder::WaitAndLoadNewLevel);
}

void LevelOrder::WaitAndLoadNewLevel() {
  const bool finalAgain = std::exchange(loadFinalAgain, false);
  const bool backToMenu = finalAgain || !isActiveLevelPlaying;
  // The last level loaded again after the end of the book counts as the active one playing, so it would pass for
  // reached from the level-done dialog and open a story scene over the book, and the scene's end would open the
  // level's screen over it too. It waits behind the menu as a level entered from there. The active level after a
  // replay is not playing, and no scene opens over the book for it.
  Load(ActiveLevel(), finalAgain ? TypeOfLoading::Entry : TypeOfLoading::LevelFinished);
  Show(backToMenu ? DialogIDs::MainMenu : DialogIDs::GamePlayMenu);
  ShowLevelNumber(activeLevelIndex);
}

void LevelOrder::LoadFinalLevelAgain() {
  loadFinalAgain = true;
  isActiveLevelPlaying = true;
  activeLevelIndex = LastIndex();
  LoadBehindCover("WaitAndLoadNewLevel", &LevelOrder::WaitAndLoadNewLevel);
}

bool LevelOrder::CanLeaveLevel() { return !InputManager::instance->isHoldingSomething(); }

void LevelOrder::ExitNotFinishedLevel() {
  if (!CanLeaveLevel()) return;
  SoundManager::instance->ExitedLevel();
  ZoomZoneController::instance->CloseAllZoomZones();
  DropWhatIsHeld();
  CameraMoveController::instance->ReturnToDefault();
  // The active level waits behind the menu with its progress.
  if (isActiveLevelPlaying) return Show(DialogIDs::MainMenu);
  LoadBehindCover("WaitAndLoadWhenExit", &LevelOrder::WaitAndLoadWhenExit);
}

void LevelOrder::WaitAndLoadWhenExit() {
  Show(DialogIDs::MainMenu);
  Load(ActiveLevel(), TypeOfLoading::Entry);
  ShowLevelNumber(activeLevelIndex);
}
