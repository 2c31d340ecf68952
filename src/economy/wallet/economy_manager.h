// The one door to the wallet: buying, rewarding, spending hints and skips, and the counts that go with them.
#pragma once

#include "economy/wallet/purchasable_item.h"
#include "economy/wallet/rewardable_item.h"
#include "economy/wallet/user_inventory.h"
#include "engine/core/component.h"
#include "services/ads/ad_placement_settings.h"

class BattlePassRewards;

class EconomyManager : public Component {
 public:
  static void Describe(ClassInfo<EconomyManager>& info);
  void OnCreate() override { instance = this; }
  void OnStart() override { refreshInventory.Raise(); }

  /// Throws for a type that is no balance.
  bool HasBalance(PurchasableItem::ItemType type, int amount) const;
  int GetBalance(PurchasableItem::ItemType type) const;
  bool DidUserRemoveAds(AdPlacementSettings::Location location) const;

  /// True only for a purchase that was paid in coins; a video's item arrives later, through `ItemPurchased`.
  bool PurchaseItem(Ref<PurchasableItem> item);
  void ItemPurchased(Ref<PurchasableItem> item);
  void AddToInventoryFromDialog(Ref<PurchasableItem> item);
  /// Throws at an entry that is no balance, with the earlier ones granted.
  void RewardItem(Ref<RewardableItem> item);
  void RefreshInventoryAfterSave();

  // These three raise no refresh: the help dialog reloads the balances itself.
  void SpendHint();
  void SpendSkip();
  void SpendSkipMG();

  /// Starts a level's counts afresh.
  void Setup();
  int GetNumberOfHintsOnLevel() const { return numberOfHintsOnLevel; }
  int GetNumberOfSkipsOnLevel() const { return numberOfSkipsOnLevel; }
  int GetNumberOfMGSkipsOnLevel() const { return numberOfMGOnLevel; }

  int GetNumberOfHintsUsedDuringLiveEvent() const;
  int GetNumberOfSkipsUsedDuringLiveEvent() const;
  int GetNumberOfMinigameSkipsUsedDuringLiveEvent() const;
  void ResetNumberOfHintsUsedDuringLiveEvent();
  void ResetNumberOfSkipsUsedDuringLiveEvent();
  void ResetNumberOfMinigameSkipsUsedDuringLiveEvent();
  void ResetLiveEventAnalyticsVariables();

  // The reward track.
  void RewardBattlePassField(int levelIndex, bool premium);
  void GiveUserSingleReward(const OneReward& reward);
  void ShowBattlePassVideoFreeReward(int levelId, bool doubleReward);
  void BattlePassRewardedVideoWatched();

  void CheckInventoryForZeroLogs() const;
  void LogEarnVirtualCurrency(int amount, int previousBalance, const std::string& source,
                              const std::string& placement) const;
  void LogEarnVirtualCurrencyPurchase(Ref<PurchasableItem> item) const;
  void LogEarnVirtualCurrencyReward(Ref<RewardableItem> item) const;
  void ShowToastMesssage(const std::string& text) const;

  static inline Instance<EconomyManager> instance;
  /// The balances have changed.
  static inline Static<Event<>> refreshInventory;

  Ref<UserInventory> inventory;
  Ref<BattlePassRewards> battlePassRewards;
  int numberOfHintsOnLevel = 0;
  int numberOfSkipsOnLevel = 0;
  int numberOfMGOnLevel = 0;
  /// The next reward of the track is paid twice.
  bool doubleFreeReward = false;

 private:
  void Grant(const OneReward& reward);
  void Redeem(Ref<PurchasableItem> item);
  bool SpendSkipOn(int& levelCount);

  std::vector<AdPlacementSettings::Location> removedLocations;
  int battlePassLevelId = 0;
};
