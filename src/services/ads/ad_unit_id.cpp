/*
 * Connects an ad unit's settings to the adapter that talks to its network. InitializeAd picks the
 * adapter by ad type; after that LoadAd, ShowAd and HideAd are passed on to it, or do nothing
 * while the unit is off or has no adapter. The answers come back through AdLoaded, AdShown,
 * AdClosed and the reward methods, which hand them to the analytics, the ads manager and the
 * placement. ShowAd has to come before AdClosed, since it sets the placement on which the close is
 * booked. The regional unit keeps its own adapter and its own ready flags.
 */
#include "services/ads/ad_unit_id.h"

#include "engine/assets/describe.h"
#include "scene/constants.h"
#include "services/ads/ad_placement_settings.h"
#include "services/ads/adapters/default_region_adapters.h"
#include "services/ads/adapters/regional_adapters.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(AdUnitId, Asset);
REGISTER_CLASS(AdUnitId_Russian, AdUnitId);

namespace {

using AdType = AdUnitId::AdType;

// Each adapter sits on a scene object of its own that is kept across scenes, so the adapter and
// the ad it holds are still there after a scene change.
template <class Adapter>
Ref<CustomAdInstance> MakeAdapter(const std::string& holderName) {
  const Ref<SceneObject> holder = SceneObject::Create(holderName);
  holder->KeepAcrossScenes();
  return holder->Add<Adapter>();
}

// InGameAdd has no entry because InitializeAd returns before the lookup for it. A type that is
// added to AdType but not here ends in RefuseType.
const std::map<AdType, Ref<CustomAdInstance> (*)(const std::string&)> kDefaultRegionAdapters = {
    {AdType::Interstitial, MakeAdapter<CustomAdMobInterstitialInstance>},
    {AdType::NativeInterstitial, MakeAdapter<CustomAdMobNativeInterstitialInstance>},
    {AdType::RewardedInterstitial, MakeAdapter<CustomAdMobRewardedInterstitialInstance>},
    {AdType::RewardedVideo, MakeAdapter<CustomAdMobRewardedInstance>},
    {AdType::Banner, MakeAdapter<CustomAdMobBannerInstance>},
    {AdType::NativeBanner, MakeAdapter<CustomAdMobNativeBannerInstance>},
    {AdType::AppOpen, MakeAdapter<CustomAdMobAppOpenInstance>},
};

}  // namespace

void AdUnitId::Describe(ClassInfo<AdUnitId>& info) {
  info.Field("remoteConfigId", &AdUnitId::remoteConfigId)
      .Field("uniqueId", &AdUnitId::uniqueId)
      .Field("isEnabled", &AdUnitId::isEnabled)
      .Field("isReady", &AdUnitId::isReady)
      .Field("isNative", &AdUnitId::isNative)
      .Field("adProvider", &AdUnitId::adProvider)
      .Field("adType", &AdUnitId::adType)
      .Field("adUnitIdAndroid", &AdUnitId::adUnitIdAndroid)
      .Field("adUnitIdIos", &AdUnitId::adUnitIdIos)
      .Field("bannerPosition", &AdUnitId::bannerPosition);
}

std::string AdUnitId::GetJson() const { return WriteJson(*this); }

void AdUnitId::LoadFromJson(const std::string& json) {
  Log::Info("Loading to :{} \n{}", remoteConfigId, json);
  ReadJson(*this, json);
}

// A unit of another provider, such as Anzu, matches in neither region, so AdsManager::StartUp
// switches it off.
bool AdUnitId::CanInitialize() const {
  return adProvider == (Constants::isDefaultLocation ? AdProvider::AdMob : AdProvider::Russian);
}

void AdUnitId::InitializeAd() {
  if (!isEnabled) return Log::Info("ad unit inactive");
  isReady = false;
  // In-game ads get no adapter but stay enabled, so load, show and hide do nothing for them.
  if (adType == AdType::InGameAdd) return;
  const auto make = kDefaultRegionAdapters.find(adType);
  if (make == kDefaultRegionAdapters.end()) return RefuseType();
  customAdInstance = make->second("adInstanceObject" + EnumName(adType));
}

void AdUnitId::RefuseType() {
  Log::Error("The ad unit {} is switched off: its network serves no ads of type {}", remoteConfigId, EnumName(adType));
  isEnabled = false;
}

bool AdUnitId::HasAdReady() const {
  Log::Debug("{} enabled: {} ready: {} adapter: {}", remoteConfigId, isEnabled, isReady, !!customAdInstance);
  return isEnabled && (!Constants::isDefaultLocation || (isReady && customAdInstance));
}

void AdUnitId::LoadAd() {
  if (!customAdInstance || !isEnabled) return;
  Log::Info("Loading adunit {}", remoteConfigId);
  customAdInstance->Load(this);
}

void AdUnitId::ShowAd(Ref<AdPlacementSettings> placement) {
  if (!customAdInstance || !isEnabled) return;
  // Set before Show, because the close is reported later and carries no placement of its own.
  currentPlacementSettings = placement;
  customAdInstance->Show();
}

void AdUnitId::HideAd() {
  if (customAdInstance && isEnabled) customAdInstance->Hide();
}

// A network may answer while the game is on its way out, after the analytics have gone.
void AdUnitId::AdLoaded() {
  // The adapter sets the ready flag before it calls this, so only the logging is left to do.
  if (adType == AdType::RewardedVideo && EventLoggingController::instance) {
    EventLoggingController::instance->LogRewardLoaded(*this);
  }
}

void AdUnitId::AdShown() {
  // One loaded ad serves one show; the unit is ready again only after its adapter reports another
  // load.
  isReady = false;
  if (adType == AdType::RewardedVideo) EventLoggingController::instance->LogRewardShown(*this);
}

void AdUnitId::AdClosed() { currentPlacementSettings->DidShowAd(); }

void AdUnitId::AdRewarded() {
  // This also pays the reward, so the payment comes before the event below is logged.
  AdsManager::instance->RewardVideoWatched();
  if (adType == AdType::RewardedVideo) EventLoggingController::instance->LogRewardWatched(*this);
}

void AdUnitId::AdRewardedInterstitial() { AdsManager::instance->RewardedInterstitialWatched(); }

void AdUnitId::DidNotFinishVideo() { EventLoggingController::instance->LogRewardFailed(*this); }

void AdUnitId::AdClicked() { AdsManager::instance->InterstitialClicked(); }

void AdUnitId_Russian::Describe(ClassInfo<AdUnitId_Russian>& info) {
  info.Field("adUnitIdYandex", &AdUnitId_Russian::adUnitIdYandex)
      .Field("adUnitIdMyTarget", &AdUnitId_Russian::adUnitIdMyTarget)
      .Field("isReadyYandex", &AdUnitId_Russian::isReadyYandex)
      .Field("isReadyMytarget", &AdUnitId_Russian::isReadyMytarget);
}

void AdUnitId_Russian::InitializeAd() {
  isReadyYandex = isReadyMytarget = false;
  // Without an adapter and with both flags cleared, HasAdReady stays false for a unit of another
  // provider.
  if (adProvider != AdProvider::Russian) return;
  // The unique id keeps the holders of several units of one type apart: the id "7" gives
  // "adInstanceObject_7".
  const std::string holderName = "adInstanceObject_" + uniqueId;
  if (adType == AdType::RewardedVideo) {
    customAdInstanceYandex = MakeAdapter<CustomYandexRewardedInstance>(holderName);
  } else if (adType == AdType::Interstitial) {
    customAdInstanceYandex = MakeAdapter<CustomYandexInterstitialInstance>(holderName);
  } else {
    RefuseType();
  }
}

void AdUnitId_Russian::LoadAd() {
  if (isEnabled && customAdInstanceYandex) customAdInstanceYandex->Load(this);
}

void AdUnitId_Russian::ShowAd(Ref<AdPlacementSettings> placement) {
  if (!isEnabled) return;
  currentPlacementSettings = placement;
  // Passed on only while an ad is loaded; AdShownYandex clears the flag once the ad has opened.
  if (customAdInstanceYandex && isReadyYandex) customAdInstanceYandex->Show();
}

void AdUnitId_Russian::HideAd() {
  if (isEnabled && customAdInstanceYandex) customAdInstanceYandex->Hide();
}
