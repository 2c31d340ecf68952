/*
 * Fills a shop card from its item and turns a tap into a purchase. The base class runs the common
 * steps, while subclasses write the texts in ShowItem and may say in CoinsRanShort what follows a
 * failed purchase. Cards for a video hide while none is ready; ShopDialogMain switches its
 * rewarded cards on again so that they check anew.
 */
#include "economy/shop/shop_card.h"

#include "economy/shop/shop_dialog_main.h"
#include "economy/sound_cue.h"
#include "economy/wallet/economy_manager.h"
#include "economy/wallet/reward_display.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "services/ads/ads_manager.h"
#include "ui/book/shop_menu_book.h"
#include "ui/localization/scriptable_text.h"

REGISTER_CLASS(ShopCard, Component);
REGISTER_CLASS(CoinsShopCard, ShopCard);
REGISTER_CLASS(HelpShopCard, ShopCard);
REGISTER_CLASS(HintsShopCard, HelpShopCard);
REGISTER_CLASS(SkipsShopCard, HelpShopCard);

namespace {

constexpr int kCoinsTab = 0;

}  // namespace

void ShopCard::Describe(ClassInfo<ShopCard>& info) {
  info.Field("purchasableItem", &ShopCard::purchasableItem)
      .Field("cardTitle", &ShopCard::cardTitle)
      .Field("cardNameText", &ShopCard::cardNameText)
      .Field("rewardText", &ShopCard::rewardText)
      .Field("priceText", &ShopCard::priceText)
      .Field("videoParts", &ShopCard::videoParts);
  info.Operation("SetCard", &ShopCard::SetCard).Operation("CardClicked", &ShopCard::CardClicked);
}

void ShopCard::OnStart() {
  Get<Button>()->onClick.Add(this, &ShopCard::CardClicked);
  if (IsForVideo() && AdsManager::instance)
    AdsManager::instance->rewardedVideoWatched.Add(this, &ShopCard::RewardedWatched);
  SetCard();
}

bool ShopCard::IsForVideo() const {
  return purchasableItem && purchasableItem->purchaseType == PurchasableItem::PurchaseType::ForVideo;
}

// A card without an item hides here and returns, so ShowItem may use the item unchecked. The video
// check comes last and may hide a card that has just been filled.
void ShopCard::SetCard() {
  if (cardTitle) cardNameText->text = cardTitle->textData;
  if (!purchasableItem) return object->SetActive(false);
  videoParts->SetActive(IsForVideo());
  ShowItem();
  HideWithoutVideo();
}

// It only ever hides: once a card is off, something else must activate it, and OnEnable then
// repeats the check. The request made here may have brought a video by that time.
void ShopCard::HideWithoutVideo() {
  const Ref<AdsManager> ads = AdsManager::instance;
  if (!IsForVideo() || (ads && ads->IsRewardedVideoReady(videoPlacement))) return;
  object->SetActive(false);
  if (ads) ads->RequestVideo(videoPlacement);
}

void ShopCard::CardClicked() {
  // A failed video purchase stops here, since more coins would not help it.
  if (purchasableItem && !EconomyManager::instance->PurchaseItem(purchasableItem) && !IsForVideo()) CoinsRanShort();
}

void CoinsShopCard::Describe(ClassInfo<CoinsShopCard>& info) { info.Field("ribbons", &CoinsShopCard::ribbons); }

void CoinsShopCard::ShowItem() {
  const PurchasableItem& item = *purchasableItem;
  rewardText->text = std::to_string(item.amount);
  priceText->text = item.priceText;
  priceText->object->SetActive(!IsForVideo());
  // The first flag that is set wins. An item that is both free and a special offer gives index 1,
  // so the free ribbon is chosen; with no flag set the index is 3, past the three ribbons.
  const std::array earned{item.bestValue, item.free, item.specialOffer};
  ShowOnly(ribbons, static_cast<int>(std::ranges::find(earned, true) - earned.begin()));
}

void HelpShopCard::Describe(ClassInfo<HelpShopCard>& info) {
  info.Field("coinsParts", &HelpShopCard::coinsParts).Field("isBook", &HelpShopCard::isBook);
}

void HelpShopCard::ShowItem() {
  rewardText->text = fmt::format("x{}", purchasableItem->amount);
  priceText->text = std::to_string(purchasableItem->priceInCoins);
  coinsParts->SetActive(!IsForVideo());
}

void HelpShopCard::CoinsRanShort() {
  if (!isBook) return OpenShopTab(kCoinsTab);
  ShopMenuBook::instance->ActivateTab(kCoinsTab);
  PlayCue(SoundItem::Coin_Click);
}
