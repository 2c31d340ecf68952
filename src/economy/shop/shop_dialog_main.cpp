/*
 * Runs the tabbed shop through the dialog bus. OpenShopTab raises dialog ids, ShopTabsListener
 * turns a tab's id back into an index, and ShopDialogMain shows the holder and marks the button
 * for it. Tab numbers are places in kTabIds, so holders and tabAnimators must be filled in the
 * same order.
 */
#include "economy/shop/shop_dialog_main.h"

#include "economy/back_key.h"
#include "economy/sound_cue.h"
#include "economy/wallet/economy_manager.h"
#include "economy/wallet/reward_display.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "services/ads/ads_manager.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(ShopDialogMain, Component);
REGISTER_CLASS(ShopTabsListener, Component);
REGISTER_CLASS(CoinsTabEnabled, Component);
REGISTER_CLASS(ShopDialog, Component);
REGISTER_CLASS(DisableIfAdsRemoved, Component);

namespace {

constexpr std::array kTabIds{DialogIDs::CoinsShopDialog, DialogIDs::HintsShopDialog, DialogIDs::SkipsShopDialog};
constexpr const char* kChosen = "Enabled";

}  // namespace

// For tab 1 it closes coins and skips, then shows hints. A number outside 0 to 2 makes `at` throw
// in the first pass, before anything is raised.
void OpenShopTab(int tab) {
  for (const DialogIDs id : kTabIds) {
    if (id != kTabIds.at(tab)) UIManager::closeDialog.Raise(id);
  }
  UIManager::showDialog.Raise(kTabIds.at(tab));
}

void ShopDialogMain::Describe(ClassInfo<ShopDialogMain>& info) {
  info.Field("holders", &ShopDialogMain::holders)
      .Field("tabAnimators", &ShopDialogMain::tabAnimators)
      .Field("rewardedCards", &ShopDialogMain::rewardedCards);
  info.Operation("ShowTab", &ShopDialogMain::ShowTab)
      .Operation("CloseShop", &ShopDialogMain::CloseShop)
      .Operation("CoinsButton", &ShopDialogMain::CoinsButton)
      .Operation("HintsButton", &ShopDialogMain::HintsButton)
      .Operation("SkipsButton", &ShopDialogMain::SkipsButton);
}

void ShopDialogMain::OnStart() {
  if (AdsManager::instance) AdsManager::instance->InitializeAds();
}

void ShopDialogMain::OnEnable() {
  PlayCue(SoundItem::Gameplay_Shop_Enter);
  BindBackKey(this, &ShopDialogMain::CloseShop);
}

void ShopDialogMain::OnDisable() {
  UnbindBackKey(this);
  // Cards that hid for want of a video are switched on as the shop goes away, so that they check
  // again at the next opening.
  ShowRewardedCards();
}

void ShopDialogMain::ShowTab(int index) {
  // Done at each change of tab too, so a video that has become ready since can bring its card
  // back.
  ShowRewardedCards();
  activeTab = index;
  ShowOnly(holders, index);
  for (int i = 0; i < std::ssize(tabAnimators); ++i) tabAnimators[i]->SetBool(kChosen, i == index);
}

void ShopDialogMain::CloseShop() {
  PlayCue(SoundItem::Gameplay_Shop_Enter);
  UIManager::instance->CloseShop();
}

void ShopDialogMain::ShowRewardedCards() const {
  for (const Ref<SceneObject> card : rewardedCards) card->SetActive(true);
}

void ShopTabsListener::Describe(ClassInfo<ShopTabsListener>& info) {
  info.Field("shopDialogMain", &ShopTabsListener::shopDialogMain);
}

void ShopTabsListener::OnStart() { UIManager::showDialog.Add(this, &ShopTabsListener::ShowDialogCalled); }

// Ids that are not in kTabIds belong to other dialogs and are ignored.
void ShopTabsListener::ShowDialogCalled(DialogIDs id) {
  const auto tab = std::ranges::find(kTabIds, id);
  if (tab != kTabIds.end()) shopDialogMain->ShowTab(static_cast<int>(tab - kTabIds.begin()));
}

void CoinsTabEnabled::Describe(ClassInfo<CoinsTabEnabled>& info) {
  info.Field("shopDialogMain", &CoinsTabEnabled::shopDialogMain).Field("myIndex", &CoinsTabEnabled::myIndex);
}

// A button sets its own flag from the stored tab as it appears, and so does not depend on a
// ShowTab call at that moment.
void CoinsTabEnabled::OnEnable() { Get<Animator>()->SetBool(kChosen, myIndex == shopDialogMain->GetActiveTab()); }

void ShopDialog::Describe(ClassInfo<ShopDialog>& info) { info.Operation("CloseShop", &ShopDialog::CloseShop); }

void ShopDialog::OnStart() { BindBackKey(this, &ShopDialog::CloseShop); }

void ShopDialog::CloseShop() { UIManager::instance->CloseShop(); }

// The check runs only on enabling, so a removal of ads does not by itself hide an object already
// showing. Without an EconomyManager the object stays.
void DisableIfAdsRemoved::OnEnable() {
  if (EconomyManager::instance && EconomyManager::instance->inventory->adsAreRemoved) object->SetActive(false);
}
