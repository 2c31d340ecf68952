/*
 * Switches the shop page between tabs by turning parallel lists of objects on and off, and picks
 * one of two ornaments to suit. No field holds the current tab: the active flags of activeTabs are
 * the record, and RefreshTabs reads them back whenever the page is enabled.
 */
#include "ui/book/shop_menu_book.h"

#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "services/ads/ads_manager.h"

REGISTER_CLASS(ShopMenuBook, Component);

void ShopMenuBook::Describe(ClassInfo<ShopMenuBook>& info) {
  info.Field("activeTabs", &ShopMenuBook::activeTabs)
      .Field("inactiveTabs", &ShopMenuBook::inactiveTabs)
      .Field("realTabs", &ShopMenuBook::realTabs)
      .Field("regularOrnament", &ShopMenuBook::regularOrnament)
      .Field("maskedOrnament", &ShopMenuBook::maskedOrnament)
      .Field("rewardedCards", &ShopMenuBook::rewardedCards);
  info.Operation("ActivateTab", &ShopMenuBook::ActivateTab).Operation("RefreshTabs", &ShopMenuBook::RefreshTabs);
}

void ShopMenuBook::Validate() {
  if (inactiveTabs.size() != activeTabs.size() || realTabs.size() != activeTabs.size()) {
    throw ContentError("activeTabs, inactiveTabs and realTabs need one entry for each tab");
  }
}

void ShopMenuBook::OnEnable() {
  AdsManager::instance->InitializeAds();
  RefreshTabs();
}

void ShopMenuBook::ActivateTab(int tab) {
  // A rewarded card that was switched off comes back with each change of tab, as it does when the
  // page closes.
  ShowRewardedCards();
  ShowOrnamentFor(tab);
  for (int i = 0; i < std::ssize(activeTabs); ++i) {
    activeTabs[i]->SetActive(i == tab);
    inactiveTabs[i]->SetActive(i != tab);
    realTabs[i]->SetActive(i == tab);
  }
}

void ShopMenuBook::RefreshTabs() {
  int showing = 0;
  for (int i = 0; i < std::ssize(activeTabs); ++i) {
    // If several are active the last one counts; if none is, tab 0 does.
    if (activeTabs[i]->IsActiveSelf()) showing = i;
  }
  ShowOrnamentFor(showing);
}

void ShopMenuBook::ShowOrnamentFor(int tab) {
  // The masked ornament belongs to tab 0 while ads have not been removed; every other case takes
  // the regular one.
  const bool regular = tab != 0 || EconomyManager::instance->inventory->adsAreRemoved;
  regularOrnament->SetActive(regular);
  maskedOrnament->SetActive(!regular);
}

void ShopMenuBook::ShowRewardedCards() {
  for (const Ref<SceneObject> card : rewardedCards) {
    if (card) card->SetActive(true);
  }
}
