/*
 * Runs the life of one ad: request it, take the answer, pass on its events and ask for the next
 * one after the close. Load has to come before the rest, because requests and reports go through
 * the unit it stores. Subclasses change single steps through the virtual methods.
 */
#include "services/ads/adapters/network_ad_instance.h"

#include "engine/assets/enum_names.h"
#include "platform/platform.h"
#include "services/ads/ad_unit_id.h"
#include "services/analytics/event_logging_controller.h"
#include "services/analytics/user_earnings_controller.h"

namespace {

constexpr float kMicrosInDollar = 1'000'000;
/// A network may report the reward a little after the close.
constexpr double kRewardGraceSeconds = 1;

}  // namespace

void NetworkAdInstance::OnFrame() {
  // Each item is cleared before its handler runs, so no news is handled twice. The reward goes
  // before the close: when both arrive in one frame, it is already booked when Closed arranges the
  // later check.
  if (std::exchange(news.loaded, false)) Loaded();
  if (const auto error = std::exchange(news.loadError, std::nullopt)) LoadFailed(*error);
  if (std::exchange(news.opened, false)) Opened();
  if (std::exchange(news.failedToShow, false)) FailedToShow();
  if (std::exchange(news.rewarded, false)) Rewarded();
  if (std::exchange(news.closed, false)) Closed();
  if (const auto value = std::exchange(news.paid, std::nullopt)) Paid(*value);
}

void NetworkAdInstance::Load(Ref<AdUnitId> unit) {
  CustomAdInstance::Load(unit);
  RequestAd();
}

void NetworkAdInstance::Show() {
  if (ad && ad->CanShow()) ad->Show();
}

void NetworkAdInstance::RequestAd() {
  // A unit that stayed ready without an ad would never be loaded again if this request failed.
  adUnit->isReady = news.loaded = false;
  ad.reset();
  Provider()
      .Load({habits.kind, UnitId(), adUnit->bannerPosition})
      .Then(this, [this, number = ++requestsMade](const auto& answer) {
        // Only the latest request counts. If request 2 goes out while 1 is still open, the answer
        // to 1 finds requestsMade at 2 and is dropped.
        if (number == requestsMade) Take(answer);
      });
}

void NetworkAdInstance::Take(const Request<std::shared_ptr<Ad>>& answer) {
  if (!answer.Succeeded()) {
    news.loadError = answer.Error();
    return;
  }
  news.loaded = true;
  ad = answer.Result();
  ad->opened.Add(this, [this] { news.opened = true; });
  ad->failedToShow.Add(this, [this] { news.failedToShow = true; });
  ad->rewarded.Add(this, [this] { news.rewarded = true; });
  ad->closed.Add(this, [this] { news.closed = true; });
  ad->paid.Add(this, [this](const AdValue& value) { news.paid = value; });
}

const AdNetwork& NetworkAdInstance::Provider() const { return Platform::Get().defaultAds; }

std::string NetworkAdInstance::UnitId() const { return adUnit->adUnitIdAndroid; }

void NetworkAdInstance::LoadFailed(const std::string& error) {
  Log::Info("An ad of {} failed to load: {}", adUnit->remoteConfigId, error);
}

void NetworkAdInstance::Paid(const AdValue& value) {
  // 2,500,000 micros are raised as 2.5, while the event logged below keeps the raw micros with
  // their currency.
  UserEarningsController::addNewUserEarningsEvent.Raise(static_cast<float>(value.micros) / kMicrosInDollar, true);
  EventLoggingController::instance->LogEventWithParametersForFirebaseNeededForCampaigns(
      std::to_string(value.micros), value.currency, EnumName(value.precision), UnitId(), Provider().Name());
}

void NetworkAdInstance::RequestAgain(double seconds) {
  if (seconds == 0) return RequestAd();
  CallAfter(habits.requestCall, seconds, &NetworkAdInstance::RequestAd);
}

void NetworkAdInstance::FailedToShow() {
  Log::Info("An ad of {} failed to show", adUnit->remoteConfigId);
  if (habits.secondsAfterFailedShow) RequestAgain(*habits.secondsAfterFailedShow);
}

void NetworkAdInstance::Rewarded() {
  // Leaves didEarnReward alone, since Closed arranges the check for rewarded videos only.
  if (habits.kind == AdKind::RewardedInterstitial) return adUnit->AdRewardedInterstitial();
  didEarnReward = true;
  adUnit->AdRewarded();
}

void NetworkAdInstance::Closed() {
  AdClosed();
  RequestAgain(habits.secondsAfterClose);
  if (habits.kind != AdKind::Rewarded) return;
  CallAfter("CheckIfEarnedReward", kRewardGraceSeconds, &NetworkAdInstance::CheckIfEarnedReward);
}

void NetworkAdInstance::CheckIfEarnedReward() {
  // Reading the flag also clears it, so the next video starts without a reward.
  if (!std::exchange(didEarnReward, false)) adUnit->DidNotFinishVideo();
}
