// The components that put a shop row's cards in order.
#pragma once

#include "economy/wallet/purchasable_item.h"
#include "engine/core/component.h"

class ShopItemSort;

/// Brings the cards that a list names to the front, in its order. The list lasts for the run.
class ShopItemsSort : public Component {
 public:
  static void Describe(ClassInfo<ShopItemsSort>& info);

  void SetChildIndex();
  /// `{"Order":[...]}`
  virtual std::string GetCurrentOrderJson() const;
  void SetOrderJson(const std::string& text);

 protected:
  ShopItemsSort(std::vector<std::string>& list, Hidden hiddenCards) : order(list), hidden(hiddenCards) {}

 private:
  std::vector<std::string>& order;
  Hidden hidden;
};

class CoinsShopItemsSort : public ShopItemsSort {
 public:
  CoinsShopItemsSort() : ShopItemsSort(trueItemsOrder, Hidden::Include) {}
  void OnEnable() override { SetChildIndex(); }
  std::string GetCurrentOrderJson() const override;

  static inline Static<std::vector<std::string>> trueItemsOrder{std::vector<std::string>{"money_pack_video"}};
};

class HintsShopItemsSort : public ShopItemsSort {
 public:
  HintsShopItemsSort() : ShopItemsSort(trueItemsOrder, Hidden::Skip) {}
  void OnEnable() override { Run(SortInNextFrame()); }

  static inline Static<std::vector<std::string>> trueItemsOrder{std::vector<std::string>{
      "hint_pack_video", "hint_pack_4", "hint_pack_3", "hint_pack_2", "hint_pack_1", "hint_pack_0"}};

 private:
  Routine SortInNextFrame();
};

/// Orders the row by an asset that the remote configuration can change, and hides the items that it disables.
class SortChildShopItems : public Component {
 public:
  static void Describe(ClassInfo<SortChildShopItems>& info);
  void Validate() override;
  void OnEnable() override { Run(Sort()); }

 private:
  Routine Sort();
  void HideDisabledAtEnd() const;

  Ref<ShopItemSort> shopItemSort;
  /// The children before it never move.
  int startChild = 1;
  PurchasableItem::ItemType childType = PurchasableItem::ItemType::Coins;
};
