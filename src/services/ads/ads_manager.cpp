/*
 * Decides for each location in the game which ad may load or show, and pays for watched videos.
 * InitializeAds sets the units up one by one, and requests for interstitials and videos are
 * ignored until it has been called. To show an ad, it searches the location's placements for the
 * first of the right kind whose limits allow one; kinds other than rewarded videos are also held
 * back when the player has removed ads. PlayVideoForItem stores the location and the item, and
 * RewardVideoWatched pays by them once the network reports the reward.
 */
#include "services/ads/ads_manager.h"

#include "economy/shop/wheel/spin_the_wheel_dialog.h"
#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/ads/ad_unit_id.h"
#include "services/analytics/event_logging_controller.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/dialogs/screens/level_done_dialog.h"

REGISTER_CLASS(AdsManager, Component);

namespace {

using Location = AdsManager::Location;
using Placement = AdPlacementSettings;
using EventsByLocation = std::map<Location, const char*>;

constexpr double kSecondsBeforeUnits = 1.3;
constexpr double kSecondsBetweenUnits = 0.2;

// Every impression also counts in the wider groups that it belongs to.
constexpr const char* kAnyInterstitial = "full_scr_ads_nt_int_all_imp";
constexpr const char* kAnyFullScreen = "full_scr_ads_nt_int_rw_all_imp";
constexpr const char* kAnyAd = "all_scr_ads_nt_int_rw_bnr_all_imp";

// A location that is missing from one of these tables sends no event of its own, only the general
// ones.
const EventsByLocation kInterstitialEvents = {{Location::Start, "int_on_start_imp"},
                                              {Location::LevelComplete, "int_level_end_imp"}};
const EventsByLocation kVideoStartEvents = {{Location::LevelEnd, "rw_double_reward_start"},
                                            {Location::SpinAgain, "rw_spin_the_wheel_start"},
                                            {Location::ShopItemCoins, "rw_shop_start"},
                                            {Location::ShopItemHints, "rw_shop_hint_start"}};
const EventsByLocation kVideoDoneEvents = {
    {Location::LevelEnd, "rw_double_reward_done"},       {Location::SpinAgain, "rw_spin_the_wheel_done"},
    {Location::ShopItemCoins, "rw_shop_coins_done"},     {Location::ShopItemHints, "rw_shop_hint_done"},
    {Location::NonWatchers, "rw_s_o_non_watchers_done"}, {Location::BckupRVOffer, "rw_in_app_backup_sp_o_rv_done"}};

// Without a logging controller the events are dropped, not kept for later.
void Send(std::initializer_list<const char*> events) {
  if (!EventLoggingController::instance) return;
  for (const char* event : events) EventLoggingController::instance->LogujFirebase(event);
}

void SendFor(Location location, const EventsByLocation& events) {
  if (events.contains(location)) Send({events.at(location)});
}

void SendWithAttribution(const char* event) {
  Send({event});
  if (EventLoggingController::instance) EventLoggingController::instance->LogAppsFlyer(event);
}

bool AreAdsRemoved(Location location) {
  return EconomyManager::instance && EconomyManager::instance->DidUserRemoveAds(location);
}

void PayAnotherSpin() {
  const Ref<SpinTheWheelDialog> wheel = SpinTheWheelDialog::instance;
  // Both conditions bind before the question mark, so a missing wheel and an inactive one alike
  // end in the log line and pay no spin.
  wheel && wheel->dialogActive ? wheel->VideoWatchedForSpinAgain() : Log::Info("Greska: nije aktivan spin ekran");
}

bool RewardTrackHasVideos() {
  return Constants::newBattlePassUser && Constants::battlePassEnabled &&
         (Constants::rewardableBattlePassEnabled || Constants::freeRewardBattlePassEnabled);
}

}  // namespace

void AdsManager::Describe(ClassInfo<AdsManager>& info) {
  info.Field("adPlacements", &AdsManager::adPlacements)
      .Field("adUnits", &AdsManager::adUnits)
      .Operation("InitializeAds", &AdsManager::InitializeAds)
      .Operation("LoadInterstitial", &AdsManager::LoadInterstitial)
      .Operation("ShowInterstitial", &AdsManager::ShowInterstitial)
      .Operation("ShowRewardedInterstitial", &AdsManager::ShowRewardedInterstitial)
      .Operation("RequestAppOpen", &AdsManager::RequestAppOpen)
      .Operation("RequestVideo", &AdsManager::RequestVideo)
      .Operation("ShowBanner", &AdsManager::ShowBanner)
      .Operation("HideBanner", &AdsManager::HideBanner)
      .Operation("ShowAppOpen", &AdsManager::ShowAppOpen)
      .Operation("ResetSettings", &AdsManager::ResetSettings)
      .Operation("TestAdsSet", &AdsManager::TestAdsSet);
}

void AdsManager::InitializeAds() {
  // The flag is set before the start-up has finished, so a second call does nothing. Requests are
  // let through while units are still being set up, but a unit without its adapter ignores them.
  if (!std::exchange(initialized, true)) Run(StartUp());
}

Routine AdsManager::StartUp() {
  if (Constants::isDefaultLocation) {
    // The start is not awaited and its result is only logged; the units are set up after the fixed
    // pause whether or not the network has answered.
    Platform::Get().defaultAds.Start().Then(this, [](const Request<>& start) {
      Log::Info("Adapter: {} {}", Platform::Get().defaultAds.Name(),
                start.Succeeded() ? "is initialized." : "not ready.");
    });
  }
  co_await Seconds(kSecondsBeforeUnits);

  for (const Ref<Placement> placement : adPlacements) placement->CheckIfEnabled();
  for (const Ref<AdUnitId> unit : adUnits) {
    // This can only switch a unit off: one that its settings disable stays disabled even if its
    // provider serves the region.
    unit->isEnabled = unit->isEnabled && unit->CanInitialize();
    if (!unit->isEnabled) continue;
    Log::Info("init ad {}", unit->remoteConfigId);
    unit->InitializeAd();
    // Units that were skipped cost no pause. Ten enabled units add about 2 seconds to the first
    // wait of 1.3.
    co_await Seconds(kSecondsBetweenUnits);
  }

  // The first loads come after the loop, because LoadAd does nothing on a unit whose adapter has
  // not been made.
  RequestVideo(Location::SpinAgain);
  LoadInterstitial(Location::Start);
  if (RewardTrackHasVideos()) {
    Log::Info("load BattlePass rewarded");
    RequestVideo(Location::BattlePass);
  }
  Log::Info("Ads initialized");
}

// Works on a copy and keeps the order of adPlacements, so searches by location prefer the
// placement that is listed first.
std::vector<Ref<Placement>> AdsManager::At(Location location) const {
  std::vector<Ref<Placement>> found = adPlacements;
  std::erase_if(found, [&](Ref<Placement> placement) { return placement->location != location; });
  return found;
}

// The kind is a pointer to one of the placement's own tests, such as IsBanner. The first match
// wins even if a later placement would also do, and an empty reference means that none fits.
Ref<Placement> AdsManager::Allowed(Location location, Kind kind) const {
  for (const Ref<Placement> placement : At(location)) {
    if (std::invoke(kind, *placement) && placement->CanShowAd()) return placement;
  }
  return {};
}

Ref<Placement> AdsManager::AllowedUnlessRemoved(Location location, Kind kind) const {
  if (!AreAdsRemoved(location)) return Allowed(location, kind);
  Log::Info("Ads are removed at {}", EnumName(location));
  return {};
}

void AdsManager::LoadInterstitial(Location location) {
  if (!initialized || Constants::tutorialActive) return;
  for (const Ref<Placement> placement : At(location)) {
    if (!placement->IsInterstitial() || !placement->CanShowAd()) continue;
    // Loads at most one unit for each placement. With a regular and a native unit both idle, the
    // first call asks the regular one; once that is ready, the next call asks the native one.
    const auto idle =
        std::ranges::find_if(placement->adUnitIds, [](Ref<AdUnitId> unit) { return !unit->HasAdReady(); });
    if (idle != placement->adUnitIds.end()) (*idle)->LoadAd();
  }
}

bool AdsManager::IsInterstitialAvailable(Location location) const {
  return static_cast<bool>(AllowedUnlessRemoved(location, &Placement::IsInterstitial));
}

void AdsManager::ShowInterstitial(Location location) {
  const Ref<Placement> placement = AllowedUnlessRemoved(location, &Placement::IsInterstitial);
  if (!placement) return;
  // False also when the native unit was shown, so a native ad sends none of these impression
  // events.
  if (placement->TryAndShowInterstitial()) {
    Send({"Interstitial_all_imp", kAnyInterstitial, kAnyFullScreen, kAnyAd});
    SendFor(location, kInterstitialEvents);
  }
  Log::Info("Show interstitial: {}", EnumName(location));
}

void AdsManager::RequestVideo(Location location) {
  if (!initialized) return;
  for (const Ref<Placement> placement : At(location)) {
    // The test for an empty list has to come first, since front() needs at least one unit.
    if (placement->adUnitIds.empty() || !placement->CanShowAd()) continue;
    if (const Ref<AdUnitId> unit = placement->adUnitIds.front(); !unit->HasAdReady()) unit->LoadAd();
  }
}

// Asks the first unit of each placement, the same one that RequestVideo loads.
bool AdsManager::IsRewardedVideoReady(Location location) const {
  const bool ready = std::ranges::any_of(At(location), [](Ref<Placement> placement) {
    return placement->IsRewarded() && placement->adUnitIds.front()->HasAdReady() && placement->CanShowAd();
  });
  Log::Debug("A rewarded video at {} is {}", EnumName(location), ready ? "ready" : "not ready");
  return ready;
}

void AdsManager::PlayVideoForItem(Ref<PurchasableItem> item, Location location) {
  // Stored before the show, because the reward is reported later without a location or an item.
  // PayReward reads the item only for the locations that end in ItemPurchased.
  currentLocation = location;
  tempItem = item;
  Log::Info("PlayVideoForItem: {}", EnumName(location));
  // Does not ask whether ads were removed, so a player who has removed them can still watch a
  // video for a reward.
  const Ref<Placement> placement = Allowed(location, &Placement::IsRewarded);
  if (!placement || !placement->TryAndShowRewarded()) return;
  Send({"rewarded_all_start", kAnyFullScreen, kAnyAd});
  SendFor(location, kVideoStartEvents);
}

void AdsManager::RewardVideoWatched() {
  rewardedVideoWatched.Raise();
  const int total = Prefs::Add("total_videos_watched", 1);
  if (EventLoggingController::instance) {
    EventLoggingController::instance->SetUserProperty("rewarded_user_property", std::to_string(total));
  }
  if (GameServicesController::instance) GameServicesController::instance->RewardedVideoWatched();
  SendWithAttribution("rewarded_all_done");
  // A video at LevelEnd sends rewarded_all_done and then rw_double_reward_done. BattlePass is not
  // in the table; PayReward sends its event.
  if (kVideoDoneEvents.contains(currentLocation)) SendWithAttribution(kVideoDoneEvents.at(currentLocation));
  PayReward();
}

void AdsManager::PayReward() {
  switch (currentLocation) {
    case Location::LevelEnd:
      return LevelDoneDialog::instance->LevelDoneVideoWatched();
    case Location::SpinAgain:
      return PayAnotherSpin();
    case Location::ShopItemCoins:
    case Location::ShopItemHints:
    case Location::ShopItemSkips:
    case Location::NonWatchers:
    case Location::BckupRVOffer:
      // These locations share one path: the item that PlayVideoForItem stored is handed over as a
      // purchase.
      return EconomyManager::instance->ItemPurchased(tempItem);
    case Location::BattlePass:
      EconomyManager::instance->BattlePassRewardedVideoWatched();
      return SendWithAttribution("rw_battle_pass_done");
    // Other locations, MainMenu for example, pay nothing here.
    default:
      return;
  }
}

bool AdsManager::IsRewardedInterstitialReady(Location location) const {
  return static_cast<bool>(AllowedUnlessRemoved(location, &Placement::IsRewardedInterstitial));
}

void AdsManager::ShowRewardedInterstitial(Location location) {
  const Ref<Placement> placement = AllowedUnlessRemoved(location, &Placement::IsRewardedInterstitial);
  if (!placement || !placement->TryAndShowRewardedInterstitial()) return;
  // Counts in the interstitial group and not as a rewarded video, so rewarded_all_start is not
  // sent.
  Send({"rw_int_start", kAnyInterstitial, kAnyFullScreen, kAnyAd});
}

// Sends its event only; PayReward is reached through RewardVideoWatched and not from here.
void AdsManager::RewardedInterstitialWatched() { Send({"rw_int_done"}); }

void AdsManager::ShowBanner(Location location) {
  if (const Ref<Placement> placement = AllowedUnlessRemoved(location, &Placement::IsBanner)) {
    placement->TryAndShowBanner();
  }
}

void AdsManager::HideBanner(Location location) {
  for (const Ref<Placement> placement : At(location)) {
    // Neither limits nor removed ads are checked, so a banner that is on screen can still be
    // hidden after either has begun to forbid it. Only the first banner placement at the location
    // is hidden.
    if (placement->IsBanner()) return placement->HideBanner();
  }
}

void AdsManager::RequestAppOpen(Location location) {
  for (const Ref<Placement> placement : At(location)) {
    if (!placement->adUnitIds.empty()) placement->adUnitIds.front()->LoadAd();
  }
}

bool AdsManager::IsAppOpenAvailable(Location location) const {
  const bool available = static_cast<bool>(AllowedUnlessRemoved(location, &Placement::IsAppOpen));
  Log::Info("AppOpen: {}", available ? "ad available" : "no available ads");
  return available;
}

// Differs from IsAppOpenAvailable in two ways: it leaves out whether ads were removed, and it
// wants the first unit to have an ad ready.
bool AdsManager::HasAppOpenAd(Location location) const {
  const Ref<Placement> placement = Allowed(location, &Placement::IsAppOpen);
  return placement && placement->adUnitIds.front()->HasAdReady();
}

void AdsManager::ShowAppOpen(Location location) {
  if (const Ref<Placement> placement = AllowedUnlessRemoved(location, &Placement::IsAppOpen)) {
    placement->TryAndShowAppOpen();
  }
}

void AdsManager::LevelDone() {
  // Every placement counts the level, whatever its location, because each keeps its own number of
  // finished levels.
  for (const Ref<Placement> placement : adPlacements) placement->LevelDone();
}

Moment AdsManager::GetNextAvailableTime(Location location) const {
  const std::vector<Ref<Placement>> placements = At(location);
  // Without a placement the answer is the present moment, the same as for a placement that allows
  // an ad already. With several, only the first is asked.
  return placements.empty() ? Clock::LocalNow() : placements.front()->GetNextAvailableTime();
}

void AdsManager::ResetSettings() {
  for (const Ref<AdUnitId> unit : adUnits) {
    unit->isReady = false;
    // Switches regional units on again whatever had switched them off, be it StartUp or
    // RefuseType. Units of other providers keep their state.
    if (unit->adProvider == AdUnitId::AdProvider::Russian) unit->isEnabled = true;
  }
}

void AdsManager::TestAdsSet(const std::string& text) {
  // The match is case-sensitive and may be anywhere in the text: "mytest1" switches the flag on,
  // "Test" switches it off. While it is on, regional adapters ask for their demo units, starting
  // with their next request.
  Constants::testDeviceForAds = text.find("test") != std::string::npos;
}
