/*
 * Registers the shop item's fields and writes its JSON to the log on the way out and on the way
 * in, leaving the conversion to `RemoteAsset`.
 */
#include "economy/wallet/purchasable_item.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(PurchasableItem, RemoteAsset);

void PurchasableItem::Describe(ClassInfo<PurchasableItem>& info) {
  // `remoteConfigId` is missing here because `RemoteAsset` registers it.
  info.Field("itemType", &PurchasableItem::itemType)
      .Field("purchaseType", &PurchasableItem::purchaseType)
      .Field("amount", &PurchasableItem::amount)
      .Field("priceInCoins", &PurchasableItem::priceInCoins)
      .Field("priceText", &PurchasableItem::priceText)
      .Field("removeAds", &PurchasableItem::removeAds)
      .Field("mostPopular", &PurchasableItem::mostPopular)
      .Field("bestValue", &PurchasableItem::bestValue)
      .Field("specialOffer", &PurchasableItem::specialOffer)
      .Field("free", &PurchasableItem::free)
      .Field("enabled", &PurchasableItem::enabled);
}

std::string PurchasableItem::GetJson() const {
  std::string json = RemoteAsset::GetJson();
  Log::Info("{}", json);
  return json;
}

void PurchasableItem::LoadFromJson(const std::string& json) {
  // Logged before parsing, so a text that is then rejected still appears in the log.
  Log::Info("Loading:\n{}", json);
  RemoteAsset::LoadFromJson(json);
}
