/*
 * Moves every purchase, reward and spend through the shared `inventory`, then tells listeners with
 * `refreshInventory` and analytics through the event controller. Shop items enter at
 * `PurchaseItem`; coin purchases are paid and delivered at once, while video items only start an
 * ad and reach `ItemPurchased` later. Reward sets and track rows end in `Grant`, which changes
 * balances but raises nothing itself. Earned coins are logged before they are added, because the
 * log reads the balance as the previous one. A track video keeps its level and kind in members
 * between the start of the ad and `BattlePassRewardedVideoWatched`.
 */
#include "economy/wallet/economy_manager.h"

#include "economy/sound_cue.h"
#include "economy/track/battle_pass_rewards.h"
#include "economy/wallet/special_offer_item.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_logging_controller.h"
#include "services/device/miscellaneous_helper.h"
#include "services/gameservices/game_services_controller.h"

REGISTER_CLASS(EconomyManager, Component);

namespace {

using ItemType = PurchasableItem::ItemType;
using Location = AdPlacementSettings::Location;

// These counts live in `Prefs`, so they outlast a level and change only through the spend and
// reset methods below. A changed key starts a new count and leaves the old one behind.
constexpr const char* kEventHintsKey = "number_Of_Hints_During_Live_Event";
constexpr const char* kEventSkipsKey = "number_Of_Skips_During_Live_Event";
constexpr const char* kEventPuzzleSkipsKey = "number_Of_Minigame_Skips_During_Live_Event";

/// Analytics tell a level's plain reward from the one doubled by a video by its amount.
constexpr int kPlainLevelCoins = 30;
constexpr int kDoubledLevelCoins = 60;

std::optional<Location> VideoPlacementFor(ItemType type) {
  switch (type) {
    case ItemType::Coins:
      return Location::ShopItemCoins;
    case ItemType::Hints:
      return Location::ShopItemHints;
    case ItemType::Skips:
      return Location::ShopItemSkips;
    case ItemType::RemoveAdsForXTime:
      return Location::RemoveAdsForXHours;
    case ItemType::RVNonWatchers:
      return Location::NonWatchers;
  }
  // Reached by a value that no case names, such as 3, which the enum skips. The caller then plays
  // no video.
  return std::nullopt;
}

/// Reports the first time that a balance is empty, and once more if it has recovered in between.
void ReportIfEmpty(bool empty, const std::string& balance, const std::string& event) {
  // For "skips" the keys are "zero_skips_1_log", "zero_skips_2_log" and "can_log_zero_skips_2". An
  // empty balance sends the event once; further empty calls send nothing until a call with a
  // filled balance has set the third key. The next empty call sends the "_2" event, and after that
  // this balance is never reported again.
  const std::string firstGuard = "zero_" + balance + "_1_log";
  const std::string secondGuard = "zero_" + balance + "_2_log";
  const std::string recovered = "can_log_zero_" + balance + "_2";
  if (!empty) {
    // Recovery counts only between the two reports, so a balance that has not yet been empty
    // leaves no mark.
    if (Prefs::Has(firstGuard) && !Prefs::Has(secondGuard)) Prefs::Claim(recovered);
  } else if (Prefs::Claim(firstGuard, "asd")) {
    EventLoggingController::instance->LogZeroEvent(event);
  } else if (Prefs::Has(recovered) && Prefs::Claim(secondGuard, "asd")) {
    EventLoggingController::instance->LogZeroEvent(event + "_2");
    EventLoggingController::instance->LogAppsFlyer(event + "_2");
  }
}

}  // namespace

void EconomyManager::Describe(ClassInfo<EconomyManager>& info) {
  // The strings are separate from the member names, so renaming a member does not rename its
  // registered field. The level counts and the pending video state are not registered and start
  // from the header's defaults.
  info.Field("inventory", &EconomyManager::inventory)
      .Field("removedLocations", &EconomyManager::removedLocations)
      .Field("battlePassRewards", &EconomyManager::battlePassRewards);
  info.Operation("PurchaseItem", &EconomyManager::PurchaseItem)
      .Operation("AddToInventoryFromDialog", &EconomyManager::AddToInventoryFromDialog)
      .Operation("RewardItem", &EconomyManager::RewardItem)
      .Operation("SpendHint", &EconomyManager::SpendHint)
      .Operation("SpendSkip", &EconomyManager::SpendSkip)
      .Operation("SpendSkipMG", &EconomyManager::SpendSkipMG)
      .Operation("ShowToastMesssage", &EconomyManager::ShowToastMesssage);
}

bool EconomyManager::HasBalance(ItemType type, int amount) const {
  // `GetBalance` answers 0 for other types, which would make a check for an amount of 0 succeed;
  // the throw keeps such a type from passing as a balance.
  if (type != ItemType::Coins && type != ItemType::Hints && type != ItemType::Skips) throw std::out_of_range("type");
  return GetBalance(type) >= amount;
}

int EconomyManager::GetBalance(ItemType type) const {
  switch (type) {
    case ItemType::Coins:
      return inventory->coinsBalance;
    case ItemType::Hints:
      return inventory->hintsBalance;
    case ItemType::Skips:
      return inventory->skipsBalance;
    default:
      return 0;
  }
}

bool EconomyManager::DidUserRemoveAds(Location location) const {
  // Both conditions are needed: with ads removed, a location outside `removedLocations` still
  // counts as having them.
  return inventory->adsAreRemoved && std::ranges::count(removedLocations, location) > 0;
}

bool EconomyManager::PurchaseItem(Ref<PurchasableItem> item) {
  if (item->purchaseType == PurchasableItem::PurchaseType::ForVideo) {
    if (const auto placement = VideoPlacementFor(item->itemType))
      AdsManager::instance->PlayVideoForItem(item, *placement);
  }
  // A video item leaves here with false even when its ad has started, since nothing has been
  // delivered yet.
  if (item->purchaseType != PurchasableItem::PurchaseType::ForCoins) return false;

  // The coins are taken and saved before the item is delivered; a refused payment delivers
  // nothing.
  const bool paid = inventory->TryToSpendCoins(item->priceInCoins, item->remoteConfigId);
  if (paid) ItemPurchased(item);
  // Raised after a refused payment too, so displays reload the balances either way.
  refreshInventory.Raise();
  if (!paid) return false;

  // Runs after payment and delivery, so it judges the final balances: hints just bought count as
  // held, and coins just spent count as gone.
  CheckInventoryForZeroLogs();
  const bool hints = item->itemType == ItemType::Hints, skips = item->itemType == ItemType::Skips;
  if ((hints || skips) && EventLoggingController::instance) {
    EventLoggingController::instance->SpendVirtualCurrency(skips, hints);
  }
  return true;
}

// Plays the cue for the item's kind and then credits it. The types that are no balance pass
// through `AddToInventoryFromDialog` as well, where they add nothing but still raise the refresh.
// An unknown type throws before anything is credited.
void EconomyManager::ItemPurchased(Ref<PurchasableItem> item) {
  switch (item->itemType) {
    case ItemType::Coins:
      // `removeAds` takes effect only on a coin pack; on other item types it is not looked at.
      if (item->removeAds) inventory->RemoveAds();
      PlayCue(SoundItem::Purchase_Coins);
      break;
    case ItemType::Hints:
      PlayCue(SoundItem::Purchase_Mice);
      break;
    case ItemType::Skips:
      PlayCue(SoundItem::Purchase_Fish);
      break;
    case ItemType::RVNonWatchers:
      Redeem(item);
      break;
    case ItemType::RemoveAdsForXTime:
      break;
    default:
      throw std::out_of_range("itemType");
  }
  AddToInventoryFromDialog(item);
}

void EconomyManager::Redeem(Ref<PurchasableItem> item) {
  const Ref<SpecialOfferItem> offer = item.As<SpecialOfferItem>();
  // The exchange marks the offer as redeemed before the rewards are granted and returns the old
  // mark, so a second call for the same offer stops here. An item that is no `SpecialOfferItem` is
  // left alone.
  if (!offer || std::exchange(offer->redeemed, true)) return;
  for (const OneReward& reward : offer->rewards) Grant(reward);
  PlayCue(SoundItem::Purchase_Coins);
}

void EconomyManager::AddToInventoryFromDialog(Ref<PurchasableItem> item) {
  if (item->itemType == ItemType::Coins) {
    // Must come before `AddCoins`: with a balance of 100 and a pack of 50, the log gets 50 earned
    // and 100 before, and only then does the balance become 150.
    LogEarnVirtualCurrencyPurchase(item);
    inventory->AddCoins(item->amount);
  }
  if (item->itemType == ItemType::Hints) inventory->AddHints(item->amount);
  if (item->itemType == ItemType::Skips) inventory->AddSkips(item->amount);
  refreshInventory.Raise();
}

void EconomyManager::RewardItem(Ref<RewardableItem> item) {
  for (const OneReward& reward : item->rewards) {
    if (!reward.IsBalance()) throw std::out_of_range("itemType");
    // Logged ahead of `Grant` so that the reported previous balance excludes this entry.
    if (reward.itemType == OneReward::ItemType::Coins) LogEarnVirtualCurrencyReward(item);
    Grant(reward);
  }
  refreshInventory.Raise();
}

// A free spin matches none of these lines and changes no balance. Raising the refresh is left to
// the callers.
void EconomyManager::Grant(const OneReward& reward) {
  if (reward.itemType == OneReward::ItemType::Coins) inventory->AddCoins(reward.amount);
  if (reward.itemType == OneReward::ItemType::Hints) inventory->AddHints(reward.amount);
  if (reward.itemType == OneReward::ItemType::Skips) inventory->AddSkips(reward.amount);
}

void EconomyManager::RefreshInventoryAfterSave() {
  // Saving first means that a listener which reloads from storage finds the current balances.
  inventory->SaveInventory();
  refreshInventory.Raise();
}

void EconomyManager::SpendHint() {
  // With no hint left nothing is counted or reported, so the counts below match hints really
  // spent.
  if (!inventory->TryToSpendHints(1)) return;
  if (GameServicesController::instance) GameServicesController::instance->HintUsed();
  ++numberOfHintsOnLevel;
  Prefs::Add(kEventHintsKey, 1);
  CheckInventoryForZeroLogs();
}

void EconomyManager::SpendSkip() { SpendSkipOn(numberOfSkipsOnLevel); }

void EconomyManager::SpendSkipMG() {
  // A skip spent here enters both stored counts, because `SpendSkipOn` has already added it to the
  // general one. Two calls of `SpendSkip` and one of this method give 3 under `kEventSkipsKey` and
  // 1 under `kEventPuzzleSkipsKey`.
  if (SpendSkipOn(numberOfMGOnLevel)) Prefs::Add(kEventPuzzleSkipsKey, 1);
}

// `levelCount` picks which per-level counter grows; wallet, game services and the stored skip
// count are handled alike for both callers. The result says whether a skip was really spent.
bool EconomyManager::SpendSkipOn(int& levelCount) {
  if (!inventory->TryToSpendSkips(1)) return false;
  if (GameServicesController::instance) GameServicesController::instance->SkipUsed();
  ++levelCount;
  Prefs::Add(kEventSkipsKey, 1);
  CheckInventoryForZeroLogs();
  return true;
}

// Leaves the stored live event counts alone; those have their own resets.
void EconomyManager::Setup() { numberOfHintsOnLevel = numberOfSkipsOnLevel = numberOfMGOnLevel = 0; }

int EconomyManager::GetNumberOfHintsUsedDuringLiveEvent() const { return Prefs::GetInt(kEventHintsKey); }
int EconomyManager::GetNumberOfSkipsUsedDuringLiveEvent() const { return Prefs::GetInt(kEventSkipsKey); }
int EconomyManager::GetNumberOfMinigameSkipsUsedDuringLiveEvent() const { return Prefs::GetInt(kEventPuzzleSkipsKey); }
void EconomyManager::ResetNumberOfHintsUsedDuringLiveEvent() { Prefs::SetInt(kEventHintsKey, 0); }
void EconomyManager::ResetNumberOfSkipsUsedDuringLiveEvent() { Prefs::SetInt(kEventSkipsKey, 0); }
void EconomyManager::ResetNumberOfMinigameSkipsUsedDuringLiveEvent() { Prefs::SetInt(kEventPuzzleSkipsKey, 0); }

void EconomyManager::ResetLiveEventAnalyticsVariables() {
  ResetNumberOfHintsUsedDuringLiveEvent();
  ResetNumberOfSkipsUsedDuringLiveEvent();
  ResetNumberOfMinigameSkipsUsedDuringLiveEvent();
}

void EconomyManager::RewardBattlePassField(int levelIndex, bool premium) {
  // `premium` picks the row within the level's group. Recording the claim is not done here; the
  // video path stores it before calling.
  for (const OneReward& reward : battlePassRewards->Group(levelIndex).Row(premium)) GiveUserSingleReward(reward);
  refreshInventory.Raise();
}

void EconomyManager::GiveUserSingleReward(const OneReward& reward) {
  if (reward.itemType == OneReward::ItemType::Coins) {
    // Reads the balance before `Grant` changes it.
    LogEarnVirtualCurrency(reward.amount, inventory->coinsBalance, "battle_pass", "battle_pass");
  }
  Grant(reward);
  // The exchange clears the flag as it is read, so one reward at most is doubled: a row of 50
  // coins and 2 hints with the flag set pays 100 coins and 2 hints. `IsBalance` is tested first,
  // so a free spin does not use the flag up.
  if (reward.IsBalance() && std::exchange(doubleFreeReward, false)) Grant(reward);
  refreshInventory.Raise();
  PlayCue(SoundItem::Purchase_Coins);
}

void EconomyManager::ShowBattlePassVideoFreeReward(int levelId, bool doubleReward) {
  // The ad is started with an empty item and its completion handler takes no arguments, so these
  // two members carry the request. A later call overwrites them.
  doubleFreeReward = doubleReward;
  battlePassLevelId = levelId;
  AdsManager::instance->PlayVideoForItem({}, Location::BattlePass);
}

void EconomyManager::BattlePassRewardedVideoWatched() {
  // The claim has to be stored before the payout, which may clear `doubleFreeReward`. A set flag
  // records `DoubleFree` and pays the free row, with its first balance reward doubled; a clear one
  // records `Vip` and pays the premium row.
  StoreClaim(doubleFreeReward ? TrackClaim::DoubleFree : TrackClaim::Vip, battlePassLevelId);
  RewardBattlePassField(battlePassLevelId, !doubleFreeReward);
}

void EconomyManager::CheckInventoryForZeroLogs() const {
  // Returning before `ReportIfEmpty` keeps its one-time keys unused while there is no controller
  // to send the event.
  if (!EventLoggingController::instance) return;
  const bool noSkips = inventory->skipsBalance == 0;
  const bool noHints = inventory->hintsBalance == 0;
  // Coins count as empty once they cannot pay for one hint, not only at 0.
  const bool noCoins = inventory->coinsBalance < Constants::oneHintPrice;
  // Each balance has its own keys, so a single call can send several events: with all three empty
  // for the first time, it sends "zero_all", "skip_zero", "hint_zero" and "coins_zero".
  ReportIfEmpty(noSkips && noHints && noCoins, "all", "zero_all");
  ReportIfEmpty(noSkips, "skips", "skip_zero");
  ReportIfEmpty(noHints, "hints", "hint_zero");
  ReportIfEmpty(noCoins, "coins", "coins_zero");
}

void EconomyManager::LogEarnVirtualCurrency(int amount, int previousBalance, const std::string& source,
                                            const std::string& placement) const {
  if (!EventLoggingController::instance) return;
  EventLoggingController::instance->CoinsEarned(amount, previousBalance, source, placement);
}

void EconomyManager::LogEarnVirtualCurrencyPurchase(Ref<PurchasableItem> item) const {
  // Case does not matter in the id; any other id is reported as a shop purchase.
  const bool forVideo = EqualIgnoringCase(item->remoteConfigId, "money_pack_video");
  LogEarnVirtualCurrency(item->amount, inventory->coinsBalance, forVideo ? "rewarded_video" : "shop", "shop_item");
}

void EconomyManager::LogEarnVirtualCurrencyReward(Ref<RewardableItem> item) const {
  // Needed although `LogEarnVirtualCurrency` checks too, because the spin branch below reads a
  // member of the controller directly.
  if (!EventLoggingController::instance) return;
  const int amount = item->FirstAmount();
  const auto is = [&](const char* id) { return EqualIgnoringCase(item->remoteConfigId, id); };
  const auto report = [&](const std::string& source, const char* placement) {
    LogEarnVirtualCurrency(amount, inventory->coinsBalance, source, placement);
  };
  if (is("level_finished_reward")) {
    // The amount decides the source: 30 is reported as "free", 60 as "rewarded_video", and any
    // other amount of this reward is not reported.
    if (amount == kPlainLevelCoins) report("free", "on_level_complete");
    if (amount == kDoubledLevelCoins) report("rewarded_video", "on_level_complete");
  } else if (is("level_skipped_reward")) {
    report("free", "on_level_complete");
  } else if (is("tutorial_finished_reward")) {
    report("free", "on_tutorial_finished");
  } else if (is("free_coins_reward_1")) {
    report("free", "on_notification");
  } else if (item->remoteConfigId.find("spin_reward") != std::string::npos) {
    // Spin rewards match on part of the id, and with case respected, unlike the ids above. The
    // source text comes from the controller, not from the item. An id that matches no branch is
    // not logged.
    report(EventLoggingController::instance->daily_reward_free_or_video, "on_daily_reward");
  }
}

void EconomyManager::ShowToastMesssage(const std::string& text) const { MiscellaneousHelper::ShowToastMessage(text); }
