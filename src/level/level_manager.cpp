/*
 * Loads a level by filling the holders with its prefabs, trying again until a whole pass succeeds,
 * and then sets up the controllers that work on them. Sounds load alongside, and the level starts
 * once the flags for prefabs, level sounds and interface sounds are all set. Failures in a pass
 * gather in allLoaded and damage, which choose between the dialog for a missing connection and the
 * one for a damaged file. ReleaseContent later gives the loaded objects back.
 */
#include "level/level_manager.h"

#include "economy/liveops/live_ops_controller.h"
#include "economy/remote/firebase_custom_controller.h"
#include "economy/wallet/economy_manager.h"
#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "level/addressables_holder.h"
#include "level/content/addressable_loaders.h"
#include "level/content/asset_management_controller.h"
#include "level/hints/hint_hand_controller.h"
#include "level/hints/hint_manager.h"
#include "level/level_order.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "platform/platform.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/interactables/interaction_controller.h"
#include "scene/inventory/asset_bar.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/tasks/single_level_controller.h"
#include "services/ads/ads_manager.h"
#include "services/gameservices/custom_performance_tuner_controller.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/screens/gameplay_screen.h"
#include "ui/dialogs/screens/loading_panel.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"

REGISTER_CLASS(LevelManager, Component);

namespace {

constexpr const char* kTimerCall = "TimerTickForTimeOnLevel";
/// Lets the new objects start before anything is set up on them.
constexpr float kSettleSeconds = 0.1f;
constexpr float kRetrySeconds = 5;

}  // namespace

void LevelManager::SetLevelButtonsInteractive(bool interactive) {
  const Ref<GameplayScreen> screen = GameplayScreen::instance;
  if (!screen) return;
  for (const Ref<Button> button : {screen->helpButton, screen->settingsButton, screen->coinBalanceButton}) {
    button->interactable = interactive;
  }
  // This button is only ever switched on here; a call with false leaves it as it is.
  if (interactive) screen->exitZoomZoneButton->interactable = true;
}

void LevelManager::Describe(ClassInfo<LevelManager>& info) {
  info.Field("holders", &LevelManager::holders)
      .Field("singleLevel", &LevelManager::singleLevel)
      .Field("levelInfoText", &LevelManager::levelInfoText);
  info.Operation("LoadAds", &LevelManager::LoadAds)
      .Operation("ResetLevelTasks", &LevelManager::ResetLevelTasks)
      .Operation("WaitAndDestroyCurrent", &LevelManager::WaitAndDestroyCurrent)
      .Operation("InitAndWaitUntilLoaded", &LevelManager::InitAndWaitUntilLoaded);
}

// The path holds the level's name but not its world, so the world is compared after loading. A
// missing file and a level of another world both give an empty result.
Ref<SingleLevel> LevelManager::GetLevelFromRecources(const std::string& world, const std::string& levelName) {
  const std::string path = "levels/" + levelName + "/level.json";
  if (!Content::Exists(path)) return {};
  const Ref<SingleLevel> level = ::Assets::Load<SingleLevel>(path);
  return EnumName(level->levelWorld) == world ? level : nullptr;
}

void LevelManager::OnCreate() {
  instance = this;
  SoundManager::uiSoundsLoaded.Add(this, &LevelManager::UISoundsLoaded);
  SoundManager::soundsForLevelLoaded.Add(this, &LevelManager::SoundsForLevelLoaded);
}

void LevelManager::LoadLevel(TypeOfLoading typeOfLoading) {
  // A load still running would go on filling the same holders.
  StopLoading();
  CancelCall(kTimerCall);
  LeaveBreadcrumb("loadLevel_");
  Random::Rewind();
  // Cleared before the sounds are asked for, so that no answer to this load is wiped out.
  // uiSoundsLoaded stays as it is, because the interface's sounds are not asked for again with
  // each level.
  soundsLoaded = prefabsLoaded = false;
  currentTypeOfLoading = typeOfLoading;
  isCurrentlyLoadingLevel = true;

  InteractionController::instance->Setup();
  SetLevelButtonsInteractive(false);
  SoundManager::instance->LoadSoundsForLevel(singleLevel->levelName);
  SoundManager::instance->LoadMusicForWorld(singleLevel->levelWorld);
  CustomPerformanceTunerController::instance->LevelStartedLoading(singleLevel, typeOfLoading);
  loading = Run(LoadPrefabsFromAddressables(singleLevel));
}

// The routine may be waiting for an object that is being made, so the content service is told to
// cancel as well.
void LevelManager::StopLoading() {
  if (!loading.IsRunning()) return;
  loading.Stop();
  Platform::Get().content.CancelInstantiations();
}

Routine LevelManager::LoadPrefabsFromAddressables(Ref<SingleLevel> level) {
  // Lives across the tries, so the same damage is told once and not again on each one; a different
  // message is told anew.
  std::string toldDamage;
  while (true) {
    Log::Info("LoadPrefabsFromAddressables {}", level->levelName);
    // Both are reset for each pass, so that only the failures of this pass decide whether it
    // succeeded and which dialog shows.
    allLoaded = true;
    damage.clear();
    for (const Ref<AddressablesHolder> holder : holders) {
      Routine fill = SortWaitToCreate(holder->LabelsFor(*level), holder);
      co_await fill;
    }
    if (allLoaded) break;

    Log::Info("loading.. failed show dialog");
    if (damage.empty()) {
      if (shownFailure == DialogIDs::LevelDamagedDialog) CloseFailureDialog();
      shownFailure = DialogIDs::NoInternetLevelDialog;
      UIManager::showDialog.Raise(DialogIDs::NoInternetLevelDialog);
      AssetManagementController::instance->NoInternetOnLevelLoadShown();
    } else {
      // No connection mends a damaged file, but a download that was set aside comes again, so the tries go on.
      if (std::exchange(toldDamage, damage) != damage) Log::Tell(fmt::format("Level {}: {}", level->levelName, damage));
      ShowDamage();
    }
    // What did load goes too, because the next pass makes every object again and would leave
    // doubles.
    for (const Ref<SceneObject> partial : LoadedObjects()) partial->DestroyNow();
    co_await Seconds(kRetrySeconds);
  }
  Log::Info("loading.. success");
  co_await Seconds(kSettleSeconds);
  LoadingFinished();
}

Routine LevelManager::SortWaitToCreate(std::vector<std::string> labels, Ref<AddressablesHolder> holder) {
  Log::Info("SortWaitToCreate: {}", fmt::join(labels, " "));
  ContentService& content = Platform::Get().content;
  const Request<ContentLocations> locations = content.Locate(labels);
  co_await locations;
  if (!locations.Succeeded()) {
    // Ends this holder only; the caller goes on to the next one and sees the failure in allLoaded.
    Failed(locations.Error());
    co_return;
  }
  for (const std::string& location : locations.Result()) {
    Log::Info("{}", location);
    const Request<Ref<SceneObject>> made = content.Instantiate(location, holder->object);
    co_await made;
    // One failure does not end the loop. The remaining objects are still tried, so a damaged file
    // further on is found in the same pass.
    if (made.Succeeded()) continue;
    Log::Info("loading.. handle failed {}", location);
    Failed(made.Error());
  }
}

// Keeps the first damage of a pass, without its prefix. If "room.png: too short" follows the
// prefix, that is stored, and ShowDamage shows "room.png". An error that is not damage only marks
// the pass as failed.
void LevelManager::Failed(const std::string& error) {
  allLoaded = false;
  if (ContentService::IsDamage(error) && damage.empty()) damage = error.substr(ContentService::kDamaged.size());
}

void LevelManager::ShowDamage() {
  AssetManagementController::instance->StopCheckingOnRepeat();
  if (shownFailure != DialogIDs::LevelDamagedDialog) {
    CloseFailureDialog();
    shownFailure = DialogIDs::LevelDamagedDialog;
    UIManager::showDialog.Raise(DialogIDs::LevelDamagedDialog);
  }
  // The file that is at fault, as the content names it; what is wrong with it is in the log.
  for (const Ref<SceneObject> file : Scene::FindEvery("DamagedFile", Hidden::Include)) {
    // Written on every failed pass, even with the dialog already open, since another file may be
    // at fault now. A message without ": " is shown whole, as find then gives npos.
    if (const Ref<Text> text = file->Get<Text>()) text->text = damage.substr(0, damage.find(": "));
  }
}

void LevelManager::CloseFailureDialog() {
  // Emptied before the event is raised, so a second call closes nothing.
  if (const std::optional<DialogIDs> shown = std::exchange(shownFailure, std::nullopt))
    UIManager::closeDialog.Raise(*shown);
}

void LevelManager::LoadingFinished() {
  AssetManagementController::instance->StopCheckingOnRepeat();
  CloseFailureDialog();
  Log::Info("LoadingFinished");

  // Each of these relies on those before it.
  ReactionController::instance->FindInInteractables();
  ZoomZoneController::instance->Setup();
  if (levelInfoText) levelInfoText->text = "LVL " + singleLevel->levelName;
  // Has to come before the hint manager's Setup, which copies the level from here.
  SingleLevelController::instance->level = singleLevel;
  SingleLevelController::staticLevel = singleLevel;
  singleLevel->FixAquariumTasks();
  HintManager::instance->Setup();
  HintHandController::instance->Setup();
  SingleLevelController::instance->Setup();
  InteractionController::instance->SetupInteractableCollections();
  singleLevel->SetAllNotCompleted();
  // Comes after all the setup above, because it may start the level on the spot if the sounds are
  // already in.
  Arrived(prefabsLoaded);

  if (LiveOpsController::instance) LiveOpsController::instance->StartLiveOpsOnLevelStart();
  CustomPerformanceTunerController::instance->LevelLoaded(singleLevel);
}

// Sets the flag before testing, so whichever of the three comes last starts the level. The loading
// flag keeps an arrival outside a load from starting it again.
void LevelManager::Arrived(bool& flag) {
  flag = true;
  if (isCurrentlyLoadingLevel && soundsLoaded && prefabsLoaded && uiSoundsLoaded) LevelActuallyFullyLoaded();
}

void LevelManager::LevelActuallyFullyLoaded() {
  ReactionController::instance->InvokeReaction("Level Loaded", CompletionType::Normal);
  if (AssetBar::instance) AssetBar::instance->Setup();
  CameraMoveController::instance->Setup();
  EconomyManager::instance->Setup();
  singleLevel->SetLevelStartTime();
  CallEvery(kTimerCall, 1, 1, &LevelManager::TimerTickForTimeOnLevel);
  levelStarted.Raise();
  // Cleared after levelStarted, so its listeners still see the level as loading.
  isCurrentlyLoadingLevel = false;
  SetLevelButtonsInteractive(true);
  LoadingPanel::instance->HideLoading();
  LevelOrder::instance->LevelLoaded();
  LeaveBreadcrumb("loadingFinished_");
}

void LevelManager::TimerTickForTimeOnLevel() {
  if (singleLevel) singleLevel->TimerTick();
}

void LevelManager::LeaveBreadcrumb(std::string_view prefix) const {
  if (!FirebaseCustomController::crashlyticsLogEnabled) return;
  Platform::Get().analytics.Breadcrumb(std::string(prefix) + singleLevel->levelName);
}

void LevelManager::DestroyCurrent() {
  AssetBar::instance->Deselect(false, true);
  ReleaseContent();
}

// Releases what the holders carry when the second is over, not what they carried at the call.
Routine LevelManager::WaitAndDestroyCurrent() {
  co_await Seconds(1);
  ReleaseContent();
}

// Gives a copy of the child lists, because the callers destroy or release the objects while going
// through them.
std::vector<Ref<SceneObject>> LevelManager::LoadedObjects() const {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<AddressablesHolder> holder : holders) {
    std::ranges::copy(holder->object->Children(), std::back_inserter(objects));
  }
  return objects;
}

void LevelManager::ReleaseContent() {
  for (const Ref<SceneObject> loaded : LoadedObjects()) Platform::Get().content.Release(loaded);
  Scene::DestroyLooseCopies();
}

void LevelManager::ResetLevelTasks() { singleLevel->SetAllNotCompleted(); }

void LevelManager::LoadAds() { AdsManager::instance->InitializeAds(); }

// Loads by label, apart from the level's own loading: it sets none of the arrival flags and so
// starts no level. The locations have to be complete before the second loader goes through them.
Routine LevelManager::InitAndWaitUntilLoaded(std::string label) {
  Routine locate = AddressableLocationLoader::GetAll(label, AssetLocations);
  co_await locate;
  for (const std::string& location : AssetLocations) Log::Info("{}", location);
  co_await Seconds(kSettleSeconds);
  Routine create = CreateAddressablesLoader::ByLoadedAddress(AssetLocations, Assets);
  co_await create;
  Log::Info("InitAndWaitUntilLoaded FINISHED");
}
