// What the shop sells, for coins or for a video.
#pragma once

#include "economy/wallet/remote_asset.h"

class PurchasableItem : public RemoteAsset {
 public:
  // Only 0 to 2 agree with `OneReward::ItemType`, where 3 is a free spin; here 3 is unused, so a
  // cast between the two enums fails beyond skips.
  enum class ItemType { Coins = 0, Hints = 1, Skips = 2, RemoveAdsForXTime = 4, RVNonWatchers = 5 };
  enum class PurchaseType { ForCoins = 1, ForVideo = 2 };

  static void Describe(ClassInfo<PurchasableItem>& info);
  std::string GetJson() const override;
  void LoadFromJson(const std::string& json) override;
  bool IsEnabled() const { return enabled; }
  void SetPriceText(const std::string& text) { priceText = text; }

  ItemType itemType = ItemType::Coins;
  PurchaseType purchaseType = PurchaseType::ForCoins;
  int amount = 0;
  // Read by `EconomyManager::PurchaseItem` only for `ForCoins` items.
  int priceInCoins = 0;
  std::string priceText;
  bool removeAds = false;
  bool mostPopular = false;
  bool bestValue = false;
  bool specialOffer = false;
  bool free = false;
  bool enabled = true;
};
