// A text that shows one balance of the wallet, and counts up or down when that changes.
#pragma once

#include "economy/wallet/purchasable_item.h"
#include "engine/core/component.h"

class TrackInventoryBalance : public Component {
 public:
  static void Describe(ClassInfo<TrackInventoryBalance>& info);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void SetListener();
  void BalanceChanged();
  void SetText(const std::string& text);

 private:
  void Show(int value);

  PurchasableItem::ItemType itemType = PurchasableItem::ItemType::Coins;
  /// Jumps to a new balance without counting.
  bool trackInstant = false;
  /// Seconds between two counting steps.
  float refreshTime = 0.01f;
  std::string prefix, sufix;
  bool refreshOnEnable = true;

  /// What is shown; nothing before the first time.
  std::optional<int> balance;
  int newBalance = 0;
  double timeOfLastRefresh = 0;
};
