/*
 * Keeps track of which dialogs are open and steers the way into the game. Other code raises ids on
 * closeDialog and showDialog, and the handlers here keep the list behind IsOpen in step. At the
 * start, a returning player gets a main dialog after a short delay, while a first run is watched
 * frame by frame until its level has loaded, and then the onboarding begins. OnFrame also refits
 * canvases and side margins when the screen's size or safe area changes.
 */
#include "ui/dialogs/ui_manager.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/material.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas.h"
#include "level/level_order.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "scene/utilities/box_collider_size_rectangle.h"
#include "services/analytics/event_logging_controller.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/story/story_dialog_player.h"

namespace {

/// Long enough for every panel to have started and joined the bus.
constexpr double kEntryDelay = 0.02;
constexpr double kIntroLingerSeconds = 0.2;

constexpr float kReferenceWidth = 2688;
constexpr float kRightMargin = 20;
/// Phones up to this system level cannot report a notch, so a very wide one is assumed to have it.
constexpr int kLastLevelWithoutSafeArea = 27;
constexpr float kAssumedNotch = 112;

}  // namespace

REGISTER_CLASS(UIManager, Component);

void UIManager::Describe(ClassInfo<UIManager>& info) {
  info.Field("gameplayBlocker", &UIManager::gameplayBlocker)
      .Field("bookBlocker", &UIManager::bookBlocker)
      .Field("testIntro", &UIManager::testIntro)
      .Field("introObject", &UIManager::introObject)
      .Field("IntroCanvas", &UIManager::IntroCanvas)
      .Field("canvasesToFix", &UIManager::canvasesToFix)
      .Field("middlePanel", &UIManager::middlePanel)
      .Field("mainPanelAssetBar", &UIManager::mainPanelAssetBar)
      .Field("playModePanel", &UIManager::playModePanel)
      .Field("middlePanelBlock", &UIManager::middlePanelBlock)
      .Field("grayscaleMatBattlePass", &UIManager::grayscaleMatBattlePass);
  info.Operation("CloseShop", &UIManager::CloseShop)
      .Operation("ShopIsOpening", &UIManager::ShopIsOpening)
      .Operation("ShowMainDialog", &UIManager::ShowMainDialog)
      .Operation("CloseIntro", &UIManager::CloseIntro)
      .Operation("ContinueAfterIntro", &UIManager::ContinueAfterIntro);
}

void UIManager::ReplaceDialog(DialogIDs closing, DialogIDs opening) {
  // Closing comes first, so the handlers see the old dialog gone before the new one is announced.
  closeDialog.Raise(closing);
  showDialog.Raise(opening);
}

void UIManager::OnCreate() {
  // A second manager removes itself before it subscribes to the bus or touches any prefs, leaving
  // the first in charge.
  if (instance) return object->Destroy();
  instance = this;
  FixCanvases();
  gameplayBlock.blocker = gameplayBlocker;
  bookBlock.blocker = bookBlocker;
  closeDialog.Add(this, &UIManager::DialogClosed);
  showDialog.Add(this, &UIManager::DialogShown);

  // Claim stands on the left so that it runs even when testIntro is on; testIntro then forces a
  // first run whatever the prefs say.
  firstTimeUser = Prefs::Claim("introShown", "introShown") || testIntro;
  Log::Info("firstTimeUser {}", firstTimeUser);
  firstTimeUser ? SetUpFirstRun() : SetUpReturningPlayer();
  Log::Info("newBattlePassUser: {}", *Constants::newBattlePassUser);
  if (!Prefs::Has("TutorialCompleted")) Constants::tutorialActive = true;
}

void UIManager::SetUpFirstRun() {
  // Written on the first run so that SetUpReturningPlayer does not take this player for an old one
  // next time.
  Prefs::SetString("BattlePassChecked", "aaa");
  Constants::newBattlePassUser = true;
}

void UIManager::SetUpReturningPlayer() {
  // A missing mark means the first run did not write it, so the player is recorded as an old user.
  // That second key lasts, and keeps newBattlePassUser false on later starts too. Only the keys'
  // presence is tested here, not their text.
  if (!Prefs::Has("BattlePassChecked")) Prefs::SetString("OldUserBeforeBattlePass", "aaa");
  if (Prefs::Has("OldUserBeforeBattlePass")) Constants::newBattlePassUser = false;
  if (GameServicesController::instance) GameServicesController::instance->Initialize();
  CallAfter("ShowMainDialog", kEntryDelay, &UIManager::ShowMainDialog);
}

void UIManager::OnFrame() {
  // Stands before the early return below, because loading has to be watched even in frames where
  // the screen does not change.
  if (firstTimeUser) WatchFirstLoad();
  const Rect safeArea = Device::SafeArea();
  if (Screen::Size() == static_cast<Vec2&>(lastResolution) && safeArea == lastSafeArea) return;
  lastResolution = Screen::Size();
  lastSafeArea = safeArea;
  // A window, unlike a phone, can change its shape.
  FixCanvases();
  FixNotches();
}

void UIManager::DialogShown(DialogIDs id) {
  Log::Info("DialogShown: {}", EnumName(id));
  // Updated even if the dialog was open already; only the list is guarded against duplicates.
  lastOpenedDialog = id;
  if (!IsOpen(id)) openedDialogs.push_back(id);
}

void UIManager::DialogClosed(DialogIDs id) {
  Log::Info("DialogClosed: {}", EnumName(id));
  lastClosedDialog = id;
  std::erase(openedDialogs, id);
}

bool UIManager::IsOpen(DialogIDs id) const { return std::ranges::count(openedDialogs, id) > 0; }

// An id counts once, however often it is added, so a single Remove is enough to release it.
void UIManager::Block::Add(DialogIDs id) {
  if (std::ranges::count(dialogs, id) == 0) dialogs.push_back(id);
  if (blocker) blocker->SetActive(true);
}

void UIManager::Block::Remove(DialogIDs id) {
  std::erase(dialogs, id);
  // The blocker goes only with the last id: with two dialogs blocking, removing one leaves it up.
  if (blocker && dialogs.empty()) blocker->SetActive(false);
}

// Hides the blocker but leaves the ids in gameplayBlock, so this is a plain override of what is
// shown; the next Block::Add brings it back.
void UIManager::UnblockGameplay() {
  if (gameplayBlocker) gameplayBlocker->SetActive(false);
}

bool UIManager::IsGameplayBlocked() const { return gameplayBlocker && gameplayBlocker->IsActiveSelf(); }

void UIManager::ShopIsOpening(ButtonAction::ShopOpenedFrom from) {
  shopOpenedFrom = from;
  // Must be saved before the shop is shown, as DialogShown then overwrites lastOpenedDialog with
  // the shop itself. CloseShop uses the copy to go back.
  tempLastDialog = lastOpenedDialog;
}

void UIManager::CloseShop() {
  using enum DialogIDs;
  // Closes the four shop dialogs without asking which is open; DialogClosed erases nothing for an
  // id that is not in the list.
  for (const DialogIDs id : {MainShopDialog, SkipsShopDialog, HintsShopDialog, CoinsShopDialog}) closeDialog.Raise(id);
  switch (shopOpenedFrom) {
    case ButtonAction::ShopOpenedFrom::MainMenu:
      return showDialog.Raise(MainMenu);
    case ButtonAction::ShopOpenedFrom::GamePlay:
      // A level that has ended meanwhile goes on to its level-done dialog.
      if (LevelOrder::instance && LevelOrder::instance->HasLevelEnded()) return;
      return showDialog.Raise(GamePlayMenu);
    case ButtonAction::ShopOpenedFrom::LastOpenedDialog:
      return showDialog.Raise(tempLastDialog);
  }
  // Reached only if shopOpenedFrom holds none of the three values above.
  throw std::out_of_range("the shop was opened from nowhere");
}

void UIManager::ShowMainDialog() {
  Log::Info("ShowMainDialog");
  showDialog.Raise(LevelOrder::instance->loadFromScene ? DialogIDs::GamePlayMenu : DialogIDs::MainMenu);
}

void UIManager::WatchFirstLoad() {
  if (LevelManager::isCurrentlyLoadingLevel) {
    // exchange hands back the old value, so the message is logged in the first loading frame only.
    if (!std::exchange(didActuallyStartLoading, true)) Log::Info("IntroCanvas: didActuallyStartLoading");
    return;
  }
  // Before loading has begun, not loading looks the same as finished; this flag tells them apart.
  // An intro still on show also holds the entry back until ContinueAfterIntro clears its flag.
  if (!didActuallyStartLoading || introCurrentlyShown) return;
  Log::Info("IntroCanvas: canShowSkipButton");
  CallAfter("FirstEntry", kEntryDelay, &UIManager::FirstEntry);
  Log::Info("firstTimeUser false2");
  // Stops OnFrame from calling this again, so FirstEntry is scheduled once.
  firstTimeUser = false;
}

void UIManager::FirstEntry() {
  Log::Info("FirstEntry");
  LevelOrder::instance->ActiveLevelStarted();
  Run(StartOnboarding());
}

Routine UIManager::StartOnboarding() {
  EventLoggingController::instance->LogujFirebase("ftu1_004_level_started");
  StoryDialogPlayer::isTutorial = true;
  showDialog.Raise(DialogIDs::TutorialDialog);
  SoundManager::instance->EnteredLevel(LevelManager::instance->singleLevel->levelWorld);
  // The intro stays up a moment after the tutorial dialog is raised, so the change behind it is
  // covered. Both objects may be unset, hence the tests below.
  co_await Seconds(kIntroLingerSeconds);
  if (introObject) introObject->SetActive(false);
  if (IntroCanvas) IntroCanvas->SetActive(false);
}

// Takes the same two steps as FirstEntry, but without the entry delay and after lifting the
// intro's hold on gameplay.
void UIManager::CloseIntro() {
  UnblockGameplay(DialogIDs::IntroDummyDialog);
  LevelOrder::instance->ActiveLevelStarted();
  Run(StartOnboarding());
  Log::Info("CLOSING INTRO!");
}

void UIManager::ContinueAfterIntro() {
  Log::Info("ContinueAfterIntro");
  introCurrentlyShown = false;
}

void UIManager::FixCanvases() {
  // Height over width: 2048 by 1536 gives 0.75, which is compared with the limit in Constants.
  // Above the limit the match is 0.5, otherwise 1.
  const bool nearlySquare = Constants::aspectForIPads < Screen::Size().y / Screen::Size().x;
  for (const Ref<Canvas> canvas : canvasesToFix) canvas->SetMatch(nearlySquare ? 0.5f : 1);
  if (BoxColliderSizeRectangle::instance) BoxColliderSizeRectangle::instance->RefreshPosition();
}

void UIManager::FixNotches() {
  const Vec2 screen = Screen::Size();
  const Rect safe = Device::SafeArea();
  const float aspectX = screen.x / kReferenceWidth;
  Log::Info("screen w - {} h - {}", screen.x, screen.y);
  Log::Info("safe area: {} {} {} {}", safe.x, safe.y, safe.width, safe.height);
  Log::Info("aspectX: {}", aspectX);
  if (safe.width != screen.x) {
    // Dividing by aspectX turns screen pixels into units of the 2688-wide reference. On a
    // 1344-wide screen aspectX is 0.5, so a safe area from 50 to 1294 gives 100 on the left and
    // 100 + 20 on the right.
    SetSideOffsets(safe.x / aspectX, (screen.x - safe.x - safe.width) / aspectX + kRightMargin);
  } else if (IsOldAndBig()) {
    SetSideOffsets(kAssumedNotch, kAssumedNotch);
  }
}

void UIManager::SetSideOffsets(float left, float right) {
  Log::Info("offsetLeft: {}", left);
  Log::Info("offsetRight: {}", right);
  for (const Ref<Box> panel : {middlePanel, mainPanelAssetBar, middlePanelBlock}) {
    // The right offset is negated to pull that edge inwards: 100 and 120 become 100 and -120.
    if (panel) panel->SetOffsets({left, 0}, {-right, 0});
  }
  // It lies inside the others, and reaches back out to the screen's edges.
  if (playModePanel) playModePanel->SetOffsets({-left, 0}, {right, 0});
}

bool UIManager::IsOldAndBig() const {
  // The screen must be more than twice as wide as it is high: 2160 by 1080 does not count, 2280 by
  // 1080 does.
  if (getSDKInt() > kLastLevelWithoutSafeArea || Screen::Width() <= 2 * Screen::Height()) return false;
  Log::Info("Made for android phones before Android P who may have notches");
  return true;
}

int UIManager::getSDKInt() const {
  const int level = Device::SystemLevel();
  Log::Info("getSDKInt: {}", level);
  return level;
}
