/*
 * Covers the screen with a turning page while a level loads and shields the menu and the gameplay
 * beneath it. ShowLoading puts the page and the shields up; HideLoading turns the page away, or on
 * the first hide may stop at a Continue button until it is pressed. Both ways end in TurnPageAway,
 * which leaves the shields up until LateUnblock takes them down. The static loadingShown tells
 * other screens whether the page is up.
 */
#include "ui/dialogs/screens/loading_panel.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/user_earnings_controller.h"
#include "ui/dialogs/ui_manager.h"

namespace {

constexpr double kUnblockDelay = 1.16;

/// Never in a player's first session.
bool HasStartAd() {
  // A missing AdsManager means no ad; a session count of 1 fails the test too, so 2 is the first
  // that passes.
  return AdsManager::instance && AdsManager::instance->IsInterstitialAvailable(AdsManager::Location::Start) &&
         UserEarningsController::instance->GetSessionsCount() > 1;
}

}  // namespace

REGISTER_CLASS(LoadingPanel, Component);

void LoadingPanel::Describe(ClassInfo<LoadingPanel>& info) {
  info.Field("loadingBookAnimator", &LoadingPanel::loadingBookAnimator)
      .Field("mainMenuBlock", &LoadingPanel::mainMenuBlock)
      .Field("sideMenuBlockCollider", &LoadingPanel::sideMenuBlockCollider)
      .Field("loadingObject", &LoadingPanel::loadingObject)
      .Field("continueObject", &LoadingPanel::continueObject)
      .Field("loadingBlock", &LoadingPanel::loadingBlock);
  info.Operation("ContinueButtonClicked", &LoadingPanel::ContinueButtonClicked);
}

void LoadingPanel::OnStart() {
  loadingBookAnimator->object->SetActive(true);
  // The game starts behind this page without a `ShowLoading`, and the book's tabs would answer through it.
  if (loadingShown && sideMenuBlockCollider) sideMenuBlockCollider->SetActive(true);
}

void LoadingPanel::ShowLoading() {
  Log::Error("LEVEL STARTED LOADING SHOWN");
  // The end of the load before must not lift this one's shield.
  CancelCall("LateUnblock");
  BlockMenu(true);
  UIManager::instance->BlockGameplay(DialogIDs::LoadingDummyDialog);
  loadingShown = loadingWasShown = true;
  Log::Info("ShowLoading");
  Get<Animator>()->SetBool("ShowLoading", true);
  loadingBookAnimator->SetTrigger("TurnPageBack");
}

void LoadingPanel::HideLoading() {
  Log::Info("HideLoading");
  // The first hide is used up here whether or not an ad is ready, so later loads go straight to
  // TurnPageAway.
  if (std::exchange(isFirstHide, false)) {
    if (HasStartAd()) {
      Log::Info("show continue");
      loadingWasShown = true;
      // loadingShown and the shields stay as they are until ContinueButtonClicked.
      return ShowContinue(true);
    }
    Log::Info("no ads start");
  }
  TurnPageAway();
}

void LoadingPanel::ContinueButtonClicked() {
  Log::Info("ContinueButtonClicked");
  AdsManager::instance->ShowInterstitial(AdsManager::Location::Start);
  TurnPageAway();
}

void LoadingPanel::TurnPageAway() {
  ShowContinue(false);
  Get<Animator>()->SetBool("ShowLoading", false);
  loadingBookAnimator->SetTrigger("TurnPage");
  loadingShown = false;
  loadingWasShown = true;
  // Waits 1.16 seconds so that taps don't reach the menu through the turning page. The name lets
  // ShowLoading cancel the call if a new load begins first.
  CallAfter("LateUnblock", kUnblockDelay, &LoadingPanel::LateUnblock);
}

void LoadingPanel::LateUnblock() {
  BlockMenu(false);
  UIManager::instance->UnblockGameplay(DialogIDs::LoadingDummyDialog);
}

void LoadingPanel::ShowContinue(bool shown) {
  loadingObject->SetActive(!shown);
  continueObject->SetActive(shown);
  if (loadingBlock) loadingBlock->SetActive(shown);
}

void LoadingPanel::BlockMenu(bool blocked) {
  for (const Ref<SceneObject> block : {mainMenuBlock, sideMenuBlockCollider}) {
    if (block) block->SetActive(blocked);
  }
}
