/*
 * Gives each adapter of the default region its habits, which are the ad kind, the name of the
 * delayed request and the waits before the next ad, and overrides the shared cycle where a type
 * differs. Requests, events and reloads themselves run in NetworkAdInstance.
 */
#include "services/ads/adapters/default_region_adapters.h"

namespace {

constexpr std::chrono::hours kAppOpenLifetime{4};

}  // namespace

CustomAdMobInterstitialInstance::CustomAdMobInterstitialInstance()
    : NetworkAdInstance(
          {.kind = AdKind::Interstitial, .requestCall = "RequestInterstitial", .secondsAfterFailedShow = 1}) {}

void CustomAdMobInterstitialInstance::OnFrame() {
  // Comes before the base handles its news, because RequestAd also drops a waiting loaded flag
  // that belongs to the ad being replaced.
  if (std::exchange(requestPending, false)) RequestAd();
  NetworkAdInstance::OnFrame();
}

void CustomAdMobInterstitialInstance::Load(Ref<AdUnitId> unit) {
  // Passes over NetworkAdInstance::Load, which would ask at once.
  CustomAdInstance::Load(unit);  // NOLINT(bugprone-parent-virtual-call)
  requestPending = true;
}

CustomAdMobRewardedInterstitialInstance::CustomAdMobRewardedInterstitialInstance()
    : NetworkAdInstance({.kind = AdKind::RewardedInterstitial,
                         .requestCall = "RequestRewardedInterstitialAd",
                         .secondsAfterFailedShow = 1}) {}

void CustomAdMobRewardedInterstitialInstance::Show() {
  ad ? ad->Show() : Log::Error("RewardedInterstitial ad is not ready yet.");
}

CustomAdMobRewardedInstance::CustomAdMobRewardedInstance()
    : NetworkAdInstance({.kind = AdKind::Rewarded, .requestCall = "RequestRewardedAd", .secondsAfterClose = 5}) {}

CustomAdMobBannerInstance::CustomAdMobBannerInstance()
    : NetworkAdInstance({.kind = AdKind::Banner, .requestCall = "RequestBanner"}) {}

void CustomAdMobBannerInstance::Show() {
  if (ad) ad->Show();
}

void CustomAdMobBannerInstance::Hide() {
  if (ad) ad->Hide();
}

void CustomAdMobBannerInstance::Paid(const AdValue& value) {
  Log::Info("HandleOnPaid event  received");
  NetworkAdInstance::Paid(value);
}

// A wait of zero makes RequestAgain ask at once. After a failed show the zero still counts as a
// value, so the ad is replaced and not kept.
CustomAdMobAppOpenInstance::CustomAdMobAppOpenInstance()
    : NetworkAdInstance({.kind = AdKind::AppOpen,
                         .requestCall = "RequestAppOpen",
                         .secondsAfterClose = 0,
                         .secondsAfterFailedShow = 0}) {}

void CustomAdMobAppOpenInstance::Show() {
  // An ad loaded at 8:00 is replaced from 12:00 on. That call shows nothing, and the new ad waits
  // for the next Show.
  if (ad && Clock::UtcNow() - loadTime >= kAppOpenLifetime) return RequestAd();
  NetworkAdInstance::Show();
}

void CustomAdMobAppOpenInstance::RequestAd() {
  NetworkAdInstance::RequestAd();
  Log::Info("Loading the app open ad.");
}

void CustomAdMobAppOpenInstance::Loaded() {
  Log::Info("App open ad loaded with response : {}", ad->NetworkName());
  loadTime = Clock::UtcNow();
  AdLoaded();
}

void CustomAdMobAppOpenInstance::LoadFailed(const std::string& error) {
  Log::Error("app open ad failed to load an ad with error : {}", error);
}
