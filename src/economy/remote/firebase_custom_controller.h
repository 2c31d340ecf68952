// The owner of the remote services. At start it fetches the remote configuration, applies it, and sets going all
// that waits for it; when anything fails the same happens with the values that the game shipped with.
#pragma once

#include "economy/liveops/live_ops_schedule.h"
#include "engine/assets/asset.h"
#include "engine/core/request.h"

class AdPlacementSettings;
class AdUnitId;
class BattlePassRewards;
class CrossPromoItem;
class PurchasableItem;
class RewardableItem;
class ShopItemSort;

class RemoteConfigData : public Asset {};

class FirebaseCustomController : public LiveOpsSchedule {
 public:
  static void Describe(ClassInfo<FirebaseCustomController>& info);
  void OnCreate() override { instance = this; }
  void OnStart() override { Run(StartUp()); }

  void RemoteConfigFetchFailed();

  static inline Instance<FirebaseCustomController> instance;
  /// Both are on once the services have been found to work.
  static inline Static<bool> crashlyticsLogEnabled, firebaseLogEnabled;
  static inline Static<bool> revoke_consent_settings_required;

  /// The wallet that a new player starts with.
  std::string userInventoryDefaultsJson;

 private:
  Routine StartUp();
  /// Registers a default for each remote key.
  Request<> InitializeFirebaseRemoteConfig() const;
  Routine FetchDataAsync(Request<> registration);
  void FetchRemoteConfigData();
  void ApplyAssets();
  void ApplyRewardTrack();
  void ApplyLiveEvent();

  std::vector<Ref<PurchasableItem>> purchasableItems;
  std::vector<Ref<RewardableItem>> rewardableItems;
  std::vector<Ref<AdUnitId>> adUnits;
  std::vector<Ref<AdPlacementSettings>> adPlacementSettings;
  std::vector<Ref<ShopItemSort>> shopItemSorts;
  Ref<CrossPromoItem> crossPromoItem;
  Ref<BattlePassRewards> battlePassRewards;
};
