// A card of the shop: it shows one item and buys it when tapped. One for a video hides while none is ready.
#pragma once

#include "engine/core/component.h"
#include "services/ads/ad_placement_settings.h"

class PurchasableItem;
class ScriptableText;
class Text;

class ShopCard : public Component {
 public:
  static void Describe(ClassInfo<ShopCard>& info);
  void OnStart() override;
  void OnEnable() override { HideWithoutVideo(); }

  void SetCard();
  void CardClicked();
  void RewardedWatched() { HideWithoutVideo(); }

  Ref<PurchasableItem> purchasableItem;

 protected:
  explicit ShopCard(AdPlacementSettings::Location placement) : videoPlacement(placement) {}

  bool IsForVideo() const;
  virtual void ShowItem() = 0;
  virtual void CoinsRanShort() {}

  Ref<Text> rewardText, priceText;

 private:
  void HideWithoutVideo();

  AdPlacementSettings::Location videoPlacement;
  Ref<ScriptableText> cardTitle;
  Ref<Text> cardNameText;
  Ref<SceneObject> videoParts;
};

class CoinsShopCard : public ShopCard {
 public:
  static void Describe(ClassInfo<CoinsShopCard>& info);
  CoinsShopCard() : ShopCard(AdPlacementSettings::Location::ShopItemCoins) {}

 private:
  void ShowItem() override;

  /// Best value, free, special offer.
  std::vector<Ref<SceneObject>> ribbons;
};

/// A card for hints or skips. A player who cannot pay is taken to the coins.
class HelpShopCard : public ShopCard {
 public:
  static void Describe(ClassInfo<HelpShopCard>& info);

 protected:
  using ShopCard::ShopCard;

 private:
  void ShowItem() override;
  void CoinsRanShort() override;

  Ref<SceneObject> coinsParts;
  /// It is on the book's shop page, not in the shop dialog.
  bool isBook = false;
};

class HintsShopCard : public HelpShopCard {
 public:
  HintsShopCard() : HelpShopCard(AdPlacementSettings::Location::ShopItemHints) {}
};

class SkipsShopCard : public HelpShopCard {
 public:
  SkipsShopCard() : HelpShopCard(AdPlacementSettings::Location::ShopItemSkips) {}
};
