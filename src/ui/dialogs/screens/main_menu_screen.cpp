/*
 * Runs the main menu: it shows the active level's number and preview, and turns a press of Play
 * into the change to gameplay. PlayButtonClick blocks the menu and, after a short delay, swaps the
 * dialogs; OnDisable then lifts the block and gives the main camera its layers back. While the
 * menu is up, the main camera is blanked and the preview camera is on. The first-play hand depends
 * on a stored key and on several flags. Quitting takes a back press that both starts and ends
 * here.
 */
#include "ui/dialogs/screens/main_menu_screen.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/text/unicode.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "level/content/asset_management_controller.h"
#include "level/hints/hint_hand_controller.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/input/input_manager.h"
#include "services/ads/ads_manager.h"
#include "services/device/notifications_manager.h"
#include "services/gameservices/saves/android_cloud_save_load.h"
#include "ui/dialogs/screens/loading_panel.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/localization/scriptable_text.h"
#include "ui/sound/sound_manager.h"

namespace {

constexpr const char* kFirstPlayKey = "firstPlay";
constexpr double kPlayDelay = 0.5;

int ActiveLevelNumber() { return LevelOrder::instance->activeLevelIndex + 1; }

void CheckRewardedNotification() {
  if (NotificationsManager::instance) NotificationsManager::instance->CheckRewardedNotification();
}

/// The menu's optional parts are left out by some page sets.
void ShowIfThere(Ref<SceneObject> part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

REGISTER_CLASS(MainMenuScreen, Component);

void MainMenuScreen::Describe(ClassInfo<MainMenuScreen>& info) {
  info.Field("playButton", &MainMenuScreen::playButton)
      .Field("levelText", &MainMenuScreen::levelText)
      .Field("selectedLelvel", &MainMenuScreen::selectedLelvel)
      .Field("gameplayHelpButton", &MainMenuScreen::gameplayHelpButton)
      .Field("gameplaySettingsButton", &MainMenuScreen::gameplaySettingsButton)
      .Field("hintHandPlayButton", &MainMenuScreen::hintHandPlayButton)
      .Field("mainMenuBlock", &MainMenuScreen::mainMenuBlock)
      .Field("sideMenuBlockCollider", &MainMenuScreen::sideMenuBlockCollider)
      .Field("previewCamera", &MainMenuScreen::previewCamera)
      .Field("mainCamera", &MainMenuScreen::mainCamera)
      .Field("everythingMask", &MainMenuScreen::everythingMask)
      .Field("nothingMask", &MainMenuScreen::nothingMask);
  info.Operation("FirstPlayHelp", &MainMenuScreen::FirstPlayHelp)
      .Operation("EnablePlayButtonHint", &MainMenuScreen::EnablePlayButtonHint)
      .Operation("DisablePlayButtonHint", &MainMenuScreen::DisablePlayButtonHint)
      .Operation("ShowPreview", &MainMenuScreen::ShowPreview)
      .Operation("HidePreview", &MainMenuScreen::HidePreview);
}

void MainMenuScreen::OnCreate() {
  instance = this;
  if (!mainCamera) mainCamera = Camera::Main();
  // Taken before OnEnable's ShowPreview blanks the camera; read any later, it would save the empty
  // mask and HidePreview could not bring the picture back.
  if (!everythingMask && mainCamera) everythingMask = mainCamera->layers;
  playButton->onClick.Add(this, [] { LevelOrder::instance->ActiveLevelStarted(); });
  playButton->onClick.Add(this, &MainMenuScreen::PlayButtonClick);
  // 0 means that Play has not been used yet; PlayButtonClick stores 1, and FirstPlayHelp looks for
  // that.
  if (!Prefs::Has(kFirstPlayKey)) Prefs::SetInt(kFirstPlayKey, 0);
}

void MainMenuScreen::OnStart() {
  // Until this is set, OnPause ignores the calls it gets.
  callPause = true;
  levelText->textRefreshed.Add(this, &MainMenuScreen::RefreshLevelName);
  InputManager::instance->systemBackDownButton.Add(this, &MainMenuScreen::BackDownButton);
  InputManager::instance->systemBackButton.Add(this, &MainMenuScreen::BackButton);
  RefreshLevelName();
  AdsManager::instance->InitializeAds();
  if (AndroidCloudSaveLoad::instance) {
    AndroidCloudSaveLoad::instance->androidCloudLoaded.Add(this, &MainMenuScreen::RefreshLevelNameLoad);
  }
}

void MainMenuScreen::OnEnable() {
  FirstPlayHelp();
  ShowPreview(true);
  RefreshLevelName();
  playButtonHintAllowed = true;
  // Once for each life of this object, not at every return to the menu.
  if (std::exchange(firstEnable, false)) SoundManager::instance->MainMenuStarted();
  CheckRewardedNotification();
}

void MainMenuScreen::OnDisable() {
  startedBack = false;
  BlockMenu(false);
  HidePreview(true);
  DisablePlayButtonHint();
}

void MainMenuScreen::OnPause(bool paused) {
  if (!callPause) return;
  Log::Info("OnApplicationPause MainMenuScreen: {}", paused);
  if (!paused) CheckRewardedNotification();
}

void MainMenuScreen::RefreshLevelName() {
  Log::Info("RefreshLevelName {}", ActiveLevelNumber());
  // The pattern in levelText stays untouched, so the number can be filled in again: index 11 turns
  // "Level ###" into "Level 12".
  selectedLelvel->text = ReplaceAll(levelText->textData, "###", std::to_string(ActiveLevelNumber()));
}

void MainMenuScreen::RefreshLevelNameLoad() {
  Log::Info("RefreshLevelNameLoad {}", ActiveLevelNumber());
  // The number is not set here: RefreshLevelName listens to this text's textRefreshed.
  levelText->Refresh();
}

void MainMenuScreen::PlayButtonClick() {
  // Leaves before anything is blocked or stored, so Play can be pressed again.
  if (AssetManagementController::instance->DidHitTheWall()) return;
  BlockMenu(true);
  Prefs::SetInt(kFirstPlayKey, 1);
  ShowIfThere(gameplayHelpButton, true);
  ShowIfThere(gameplaySettingsButton, true);
  // The menu stays open for this half second, with its blocks up where the page has them.
  CallAfter("ActivateDialogsOnPlay", kPlayDelay, &MainMenuScreen::ActivateDialogsOnPlay);
}

void MainMenuScreen::ActivateDialogsOnPlay() { UIManager::ReplaceDialog(DialogIDs::MainMenu, DialogIDs::GamePlayMenu); }

void MainMenuScreen::BlockMenu(bool blocked) {
  ShowIfThere(mainMenuBlock, blocked);
  ShowIfThere(sideMenuBlockCollider, blocked);
}

void MainMenuScreen::BackDownButton() {
  if (!UIManager::instance->IsMainMenuOnlyActive()) return;
  Log::Info("show quit dialog from main");
  // Only noted on the way down; BackButton asks on release. A press that began while another
  // dialog was open therefore does not bring up the quit question once that dialog is gone.
  startedBack = true;
}

void MainMenuScreen::BackButton() {
  // Cleared before the checks, so that no path leaves a stale press behind.
  const bool startedHere = std::exchange(startedBack, false);
  if (!UIManager::instance->IsOpen(DialogIDs::MainMenu)) return;
  if (!startedHere || !UIManager::instance->IsMainMenuOnlyActive()) return Log::Info("other dialogs open");
  Log::Info("show quit dialog from main");
  UIManager::showDialog.Raise(DialogIDs::QuitGameDialog);
}

void MainMenuScreen::FirstPlayHelp() {
  // Sets the hand both ways: if any one condition fails, a hand already shown is hidden.
  ShowIfThere(hintHandPlayButton, Prefs::GetInt(kFirstPlayKey) != 1 && playButtonHintAllowed &&
                                      !LoadingPanel::loadingShown && UIManager::instance->IsMainMenuOnlyActive());
}

void MainMenuScreen::DisablePlayButtonHint() {
  playButtonHintAllowed = false;
  if (HintHandController::instance) HintHandController::instance->StopHint();
}

void MainMenuScreen::ShowPreview(bool withCamera) {
  if (previewCamera) previewCamera->object->SetActive(true);
  if (withCamera && mainCamera) mainCamera->layers = nothingMask;
}

void MainMenuScreen::HidePreview(bool withCamera) {
  if (previewCamera) previewCamera->object->SetActive(false);
  // With no saved mask the camera is left alone, since there is nothing to restore.
  if (withCamera && mainCamera && everythingMask) mainCamera->layers = *everythingMask;
}
