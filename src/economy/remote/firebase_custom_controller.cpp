/*
 * Fetches the remote configuration and hands its values to the game. StartUp checks the services,
 * registers local values as defaults, then fetches and activates, after which
 * FetchRemoteConfigData applies everything in a fixed order with the live event last. If the
 * check, the registration or the fetch fails, RemoteConfigFetchFailed takes over. Both paths load
 * the wallet and start ads, cross promotion and the special offer, so these do not depend on the
 * fetch succeeding.
 */
#include "economy/remote/firebase_custom_controller.h"

#include <type_traits>

#include "economy/liveops/live_ops_controller.h"
#include "economy/shop/shop_item_sort.h"
#include "economy/shop/special_offer_controller.h"
#include "economy/track/battle_pass_rewards.h"
#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/ads/ad_unit_id.h"
#include "services/ads/ads_manager.h"
#include "services/ads/cross_promo_controller.h"

REGISTER_CLASS(RemoteConfigData, Asset);
REGISTER_CLASS(FirebaseCustomController, LiveOpsSchedule);

namespace {

constexpr const char* kStoryKey = "storyEnabledOnRemote";
constexpr const char* kRegionKey = "isDefaultLocation";
constexpr const char* kRevokeConsentKey = "revoke_consent_settings_required";
constexpr const char* kWalletKey = "user_inventory";
constexpr const char* kCrossPromoKey = "cross_promo";
constexpr const char* kTrackKey = "battlePassEnabled";
constexpr const char* kRewardableTrackKey = "rewardableBattlePassEnabled";
constexpr const char* kTrackRewardsKey = "battlePassRewards";
constexpr const char* kLiveEventKey = "live_ops_settings_v2";
/// The pack whose price for each hint says when a coin balance counts as empty.
constexpr const char* kYardstickPack = "hint_pack_3";

RemoteConfig& Config() { return Platform::Get().remoteConfig; }

template <class T>
void Apply(Ref<T> asset, const std::string& key) {
  const std::string json = Config().GetString(key);
  // An empty remote value means there is nothing to apply, and the asset keeps its present data.
  if (!asset || json.empty()) return;
  // Some assets report whether the text could be read and others return nothing. The choice is
  // made at compile time, because a void result could not be tested in an if.
  if constexpr (std::is_same_v<decltype(asset->LoadFromJson(json)), bool>) {
    if (!asset->LoadFromJson(json)) Log::Error("The remote value {} is ignored", key);
  } else {
    asset->LoadFromJson(json);
  }
}

template <class T>
void ApplyEach(const std::vector<Ref<T>>& assets) {
  // These are the same keys under which InitializeFirebaseRemoteConfig registers the assets'
  // defaults.
  for (const Ref<T> asset : assets) Apply(asset, asset->remoteConfigId);
}

void LoadWallet() {
  EconomyManager::instance->inventory->LoadInventory();
  // Raised after the load, so that listeners find the new inventory.
  EconomyManager::refreshInventory.Raise();
}

bool IsLevelList(const std::string& json, std::string_view key) {
  if (LevelOrder::LevelsOrderList().LoadFromJson(json)) return true;
  Log::Error("The remote value {} is no list of levels; it is ignored", key);
  return false;
}

/// The order is taken once and for all, so that a player's levels never shift under them; the blacklist always.
void ApplyLevelOrder() {
  if (const std::string blacklist = Config().GetString(Constants::LevelsBlackListRemoteKey); !blacklist.empty()) {
    Log::Info("blackListJson: {}", blacklist);
    // A blacklist that cannot be read leaves the one stored earlier in force.
    if (IsLevelList(blacklist, Constants::LevelsBlackListRemoteKey))
      Prefs::SetString(Constants::defaultLevelBlackList, blacklist);
  }
  // From here on only a player without a claimed order continues.
  if (Prefs::Has(Constants::levelOrderFetchedVersion)) return;
  const std::string order = Config().GetString(Constants::LevelsOrderRemoteKey);
  // The version key is not claimed on this path, so a later launch can still take an order.
  if (order.empty() || !IsLevelList(order, Constants::LevelsOrderRemoteKey)) {
    return LevelOrder::instance->FetchLevelOrderFailed();
  }
  Prefs::Claim(Constants::levelOrderFetchedVersion);
  // Stored before completion is announced, so the order is already in place when LevelOrder
  // reacts.
  Prefs::SetString(Constants::defaultLevelOrderVersion, order);
  LevelOrder::instance->FetchLevelOrderCompleted();
}

void StartAds() {
  if (AdsManager::instance) AdsManager::instance->InitializeAds();
}

void StartCrossPromotion() {
  if (CrossPromoController::instance) CrossPromoController::instance->SetUpCrossPromo();
}

}  // namespace

void FirebaseCustomController::Describe(ClassInfo<FirebaseCustomController>& info) {
  info.Field("purchasableItems", &FirebaseCustomController::purchasableItems)
      .Field("rewardableItems", &FirebaseCustomController::rewardableItems)
      .Field("adUnits", &FirebaseCustomController::adUnits)
      .Field("adPlacementSettings", &FirebaseCustomController::adPlacementSettings)
      .Field("shopItemSorts", &FirebaseCustomController::shopItemSorts)
      .Field("crossPromoItem", &FirebaseCustomController::crossPromoItem)
      .Field("battlePassRewards", &FirebaseCustomController::battlePassRewards)
      .Field("userInventoryDefaultsJson", &FirebaseCustomController::userInventoryDefaultsJson);
}

Routine FirebaseCustomController::StartUp() {
  const Request<> check = Config().CheckServices();
  co_await check;
  if (!check.Succeeded()) {
    RemoteConfigFetchFailed();
    Log::Error("Could not resolve all Firebase dependencies: {}", check.Error());
    co_return;
  }
  crashlyticsLogEnabled = true;
  firebaseLogEnabled = true;
  // Set before the fetch begins, because the live event may query the database as soon as the
  // configuration is settled.
  hasDatabase = true;

  // The defaults are registered first, and FetchDataAsync waits for that request before it
  // fetches.
  Run(FetchDataAsync(InitializeFirebaseRemoteConfig()));
}

Routine FirebaseCustomController::FetchDataAsync(Request<> registration) {
  co_await registration;
  Log::Info("Firebase: Fetching data...");
  // A failed registration stands in for the fetch, so both kinds of failure leave through the one
  // check below and no fetch is made without defaults.
  const Request<> fetch = registration.Succeeded() ? Config().Fetch() : registration;
  co_await fetch;
  if (!fetch.Succeeded()) {
    Log::Info("FIREBASE FetchComplete Failure");
    Log::Warning("The remote configuration did not arrive: {}", fetch.Error());
    RemoteConfigFetchFailed();
    co_return;
  }
  Log::Info("FIREBASE FetchComplete Success");
  // Fetched values take effect only once activated; they are read a frame later.
  Config().Activate();
  co_await NextFrame();
  FetchRemoteConfigData();
}

Request<> FirebaseCustomController::InitializeFirebaseRemoteConfig() const {
  // Defaults are what the getters return when the server has no value for a key. The assets supply
  // their own JSON, so a key missing on the server gives back the local data.
  RemoteConfig::Values defaults{{kStoryKey, "false"},
                                {kRegionKey, "true"},
                                {kRevokeConsentKey, "false"},
                                {kWalletKey, userInventoryDefaultsJson},
                                {kCrossPromoKey, crossPromoItem ? crossPromoItem->GetJson() : ""},
                                {kTrackKey, "false"},
                                {kRewardableTrackKey, "false"},
                                {kTrackRewardsKey, battlePassRewards->GetJson()}};
  if (LiveOpsController::instance) defaults[kLiveEventKey] = LiveOpsController::instance->liveOpsSettings->GetJson();

  std::optional<std::string> duplicate;
  const auto add = [&](const auto& assets) {
    for (const auto& asset : assets) {
      // emplace refuses a key that is already there, including the fixed ones above. A single
      // clash fails the whole registration, and if there are several, the message names the last
      // one found.
      if (!defaults.emplace(asset->remoteConfigId, asset->GetJson()).second) duplicate = asset->remoteConfigId;
    }
  };
  add(purchasableItems);
  add(rewardableItems);
  add(adUnits);
  add(adPlacementSettings);
  add(shopItemSorts);
  if (duplicate) return Request<>::Failure(fmt::format("two assets have the remote key \"{}\"", *duplicate));
  return Config().SetDefaults(std::move(defaults));
}

void FirebaseCustomController::FetchRemoteConfigData() {
  Log::Info("FIREBASE FetchRemoteConfigData");
  revoke_consent_settings_required = Config().GetBool(kRevokeConsentKey);
  Log::Info("<color=white>revoke_consent_settings_required ---->> {}</color>", *revoke_consent_settings_required);
  Constants::storyEnabledOnRemote = Config().GetBool(kStoryKey);
  Constants::isDefaultLocation = Config().GetBool(kRegionKey);
  // Takes the yardstick price from the packs before it overwrites them, so nothing may apply the
  // purchasable items earlier.
  ApplyAssets();

  if (const std::string wallet = Config().GetString(kWalletKey); !wallet.empty()) {
    Log::Info("tempInvJson: {}", wallet);
    userInventoryDefaultsJson = wallet;
  }
  LoadWallet();
  ApplyLevelOrder();
  Apply(crossPromoItem, kCrossPromoKey);
  StartAds();
  StartCrossPromotion();
  SpecialOfferController::instance->SetUpSpecialOffer();
  ApplyRewardTrack();
  // With the player already signed in, this can set up an event at once, and that counts completed
  // levels through LevelOrder. The level order has therefore been dealt with before this point.
  ApplyLiveEvent();
  Log::Info("Firebase: RemoteConfigFetchCompleted");
}

void FirebaseCustomController::ApplyAssets() {
  // Read before the remote values arrive: the yardstick is the pack as it shipped.
  for (const Ref<PurchasableItem> item : purchasableItems) {
    // The amount check keeps the division from meeting a zero. A pack of 3 hints for 900 coins
    // gives 300; if no pack matches, oneHintPrice keeps its value.
    if (EqualIgnoringCase(item->remoteConfigId, kYardstickPack) && item->amount > 0) {
      Constants::oneHintPrice = item->priceInCoins / item->amount;
    }
  }
  ApplyEach(purchasableItems);
  ApplyEach(rewardableItems);
  ApplyEach(adUnits);
  ApplyEach(adPlacementSettings);
  ApplyEach(shopItemSorts);
}

void FirebaseCustomController::ApplyRewardTrack() {
  Apply(battlePassRewards, kTrackRewardsKey);
  Constants::battlePassEnabled = Config().GetBool(kTrackKey);
  Constants::rewardableBattlePassEnabled = Config().GetBool(kRewardableTrackKey);
  Constants::freeRewardBattlePassEnabled = Config().GetBool("freeRewardBattlePassEnabled");
}

void FirebaseCustomController::ApplyLiveEvent() {
  const std::string json = Config().GetString(kLiveEventKey);
  // With no value or no controller, the schedule is not told that the configuration has arrived.
  if (json.empty() || !LiveOpsController::instance) return;
  Log::Info("LIVE OPS SETTINGS LOADED : {}", json);
  // Unreadable settings are reported but do not stop the event; the schedule goes on with the
  // settings object as it stands.
  if (!LiveOpsController::instance->liveOpsSettings->LoadFromJson(json)) {
    Log::Error("The remote value {} is ignored", kLiveEventKey);
  }
  LiveOpsRemoteConfigLoaded();
}

// A failure settles the configuration too. The schedule's flag is set, so a signed-in player can
// get an event from the local settings. If the service check itself failed, hasDatabase is still
// false and the event's database calls fail.
void FirebaseCustomController::RemoteConfigFetchFailed() {
  Log::Info("Firebase: RemoteConfigFetchFailed");
  if (LiveOpsController::instance) LiveOpsRemoteConfigLoaded();
  StartCrossPromotion();
  // An order taken on an earlier launch stays valid, so LevelOrder hears of the failure only when
  // there is none.
  if (!Prefs::Has(Constants::levelOrderFetchedVersion)) LevelOrder::instance->FetchLevelOrderFailed();
  LoadWallet();
  StartAds();
  SpecialOfferController::instance->SetUpSpecialOffer();
}
