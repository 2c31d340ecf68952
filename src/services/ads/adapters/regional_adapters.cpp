/*
 * Points the shared ad cycle at the other region's network, with that network's unit ids and the
 * regional unit's own ready flag. The rewarded adapter also calls the unit's plain AdLoaded and
 * AdShown, because those log rewarded videos.
 */
#include "services/ads/adapters/regional_adapters.h"

#include "platform/platform.h"
#include "scene/constants.h"
#include "services/ads/ad_unit_id.h"

void RegionalAdInstance::RequestAd() {
  // The base clears only isReady, which regional units do not use to answer HasAdReady.
  RegionalUnit().isReadyYandex = false;
  NetworkAdInstance::RequestAd();
}

const AdNetwork& RegionalAdInstance::Provider() const { return Platform::Get().regionalAds; }

std::string RegionalAdInstance::UnitId() const {
  return Constants::testDeviceForAds ? demoUnitId : RegionalUnit().adUnitIdYandex;
}

CustomYandexInterstitialInstance::CustomYandexInterstitialInstance()
    : RegionalAdInstance({.kind = AdKind::Interstitial, .requestCall = "RequestInterstitial"},
                         "R-M-DEMO-interstitial") {}

CustomYandexRewardedInstance::CustomYandexRewardedInstance()
    : RegionalAdInstance({.kind = AdKind::Rewarded, .requestCall = "RequestRewardedAd", .secondsAfterClose = 2},
                         "R-M-DEMO-rewarded-client-side-rtb") {}

void CustomYandexRewardedInstance::Loaded() {
  RegionalAdInstance::Loaded();
  adUnit->AdLoaded();
}

void CustomYandexRewardedInstance::Opened() {
  RegionalAdInstance::Opened();
  adUnit->AdShown();
}
