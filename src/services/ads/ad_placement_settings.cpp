/*
 * Decides whether an ad placement may show an ad, and hands the showing to its ad units. CanShowAd
 * weighs the limits against two records, the times of past ads and the count of levels since the
 * last one; DidShowAd updates both. LoadTimes brings the times back from the preferences, where
 * uniqueId keeps placements apart. The Show methods do not ask CanShowAd, nor do they call
 * DidShowAd, so the limits hold only if those are used around them.
 */
#include "services/ads/ad_placement_settings.h"

#include "engine/assets/describe.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_unit_id.h"

REGISTER_CLASS(AdPlacementSettings, Asset);

namespace {

using AdType = AdUnitId::AdType;
using LimitType = AdPlacementSettings::AdLimit::LimitType;

constexpr const char* kHistorySuffix = "_times";
constexpr std::ptrdiff_t kTimesKept = 11;

bool AllAre(const std::vector<Ref<AdUnitId>>& units, std::initializer_list<AdType> types) {
  const auto fits = [&](Ref<AdUnitId> unit) { return std::ranges::count(types, unit->adType) > 0; };
  // An empty list would pass all_of, so it is ruled out first; a placement without units is of no
  // kind.
  return !units.empty() && std::ranges::all_of(units, fits);
}

}  // namespace

void AdPlacementSettings::AdLimit::Describe(ClassInfo<AdLimit>& info) {
  info.Field("limitType", &AdLimit::limitType)
      .Field("numOfImpressions", &AdLimit::numOfImpressions)
      .Field("timeLimit", &AdLimit::timeLimit)
      .Field("levelNumberLimit", &AdLimit::levelNumberLimit);
}

void AdPlacementSettings::Describe(ClassInfo<AdPlacementSettings>& info) {
  info.Field("remoteConfigId", &AdPlacementSettings::remoteConfigId)
      .Field("uniqueId", &AdPlacementSettings::uniqueId)
      .Field("isEnabled", &AdPlacementSettings::isEnabled)
      .Field("adUnitIds", &AdPlacementSettings::adUnitIds)
      .Field("nativeIsFirst", &AdPlacementSettings::nativeIsFirst)
      .Field("location", &AdPlacementSettings::location)
      .Field("limitConditions", &AdPlacementSettings::limitConditions)
      .Field("allLimitsMustBeOk", &AdPlacementSettings::allLimitsMustBeOk)
      .Field("numOfLevelsShown", &AdPlacementSettings::numOfLevelsShown);
}

std::string AdPlacementSettings::GetJson() const { return WriteJson(*this); }

bool AdPlacementSettings::CanShowAd() const {
  if (!isEnabled) {
    Log::Debug("ad location disabled: {}", EnumName(location));
    return false;
  }
  const auto allows = [this](const AdLimit& limit) { return CheckLimit(limit); };
  // With no limits any_of would be false and block the placement for good, so an empty list takes
  // the all_of path, which allows.
  if (allLimitsMustBeOk || limitConditions.empty()) return std::ranges::all_of(limitConditions, allows);
  return std::ranges::any_of(limitConditions, allows);
}

bool AdPlacementSettings::CheckLimit(const AdLimit& limit) const {
  // The level count restarts at 0 with each ad, so a levelNumberLimit of 3 refuses until the count
  // has reached 3 again. A limit of another type refuses.
  const bool allows =
      limit.limitType == LimitType::MaxNumberInTimeFrame
          ? !BlockedUntil(limit)
          : limit.limitType == LimitType::MaxNumberInLevelFrame && numOfLevelsShown >= limit.levelNumberLimit;
  Log::Debug("A limit of {} {} an ad", uniqueId, allows ? "allows" : "refuses");
  return allows;
}

std::optional<Moment> AdPlacementSettings::BlockedUntil(const AdLimit& limit) const {
  // A limit of zero or less never blocks, and too short a history cannot have used the limit up.
  // Both checks also keep the step back from the end within the list.
  if (limit.numOfImpressions <= 0 || std::ssize(timesWhenShown) < limit.numOfImpressions) return std::nullopt;
  // The window starts at the oldest of the last numOfImpressions ads. With 2 ads per 60 seconds,
  // shown at 10:00:00 and 10:00:30, the placement is blocked through 10:01:00.
  const Moment end = *(timesWhenShown.end() - limit.numOfImpressions) + std::chrono::seconds(limit.timeLimit);
  return Clock::LocalNow() > end ? std::nullopt : std::optional(end);
}

Moment AdPlacementSettings::GetNextAvailableTime() const {
  // Only the first time limit in the list counts here; level limits have no time to tell. Without
  // a block the answer is now.
  const auto limit = std::ranges::find(limitConditions, LimitType::MaxNumberInTimeFrame, &AdLimit::limitType);
  return limit == limitConditions.end() ? Clock::LocalNow() : BlockedUntil(*limit).value_or(Clock::LocalNow());
}

void AdPlacementSettings::DidShowAd() {
  // New times go at the end, because BlockedUntil counts back from there.
  timesWhenShown.push_back(Clock::LocalNow());
  SaveTimes();
  numOfLevelsShown = 0;
}

void AdPlacementSettings::LoadTimes() {
  timesWhenShown.clear();
  // An entry that does not parse is dropped, and the rest of the history still loads.
  for (const std::string& text : Prefs::GetStringArray(uniqueId + kHistorySuffix)) {
    if (const std::optional<Moment> time = BinaryDateString::Parse(text)) timesWhenShown.push_back(*time);
  }
  // The oldest entries go first. Trimming happens only on loading, so the list may grow longer
  // during a session.
  if (std::ssize(timesWhenShown) > kTimesKept) {
    timesWhenShown.erase(timesWhenShown.begin(), timesWhenShown.end() - kTimesKept);
  }
}

void AdPlacementSettings::SaveTimes() const {
  std::vector<std::string> texts;
  for (const Moment time : timesWhenShown) texts.push_back(BinaryDateString::From(time, DateKind::Local));
  Prefs::SetStringArray(uniqueId + kHistorySuffix, texts);
}

bool AdPlacementSettings::IsInterstitial() const {
  // Unlike the other kinds, this one also requires the placement to be enabled.
  return isEnabled && AllAre(adUnitIds, {AdType::Interstitial, AdType::NativeInterstitial});
}

bool AdPlacementSettings::IsBanner() const { return AllAre(adUnitIds, {AdType::Banner, AdType::NativeBanner}); }

bool AdPlacementSettings::IsRewarded() const { return AllAre(adUnitIds, {AdType::RewardedVideo}); }

bool AdPlacementSettings::IsRewardedInterstitial() const { return AllAre(adUnitIds, {AdType::RewardedInterstitial}); }

bool AdPlacementSettings::IsAppOpen() const { return AllAre(adUnitIds, {AdType::AppOpen}); }

void AdPlacementSettings::HideBanner() {
  if (!HasUnits()) return;
  for (const Ref<AdUnitId> unit : adUnitIds) unit->HideAd();
}

// Overwrites the value from content: the first unit alone decides, and a placement without units
// is disabled.
void AdPlacementSettings::CheckIfEnabled() { isEnabled = !adUnitIds.empty() && adUnitIds.front()->CanInitialize(); }

bool AdPlacementSettings::HasUnits() const {
  if (adUnitIds.empty()) Log::Error("No Ad Units");
  return !adUnitIds.empty();
}

bool AdPlacementSettings::ShowIfReady(AdUnitId& unit) {
  if (!unit.HasAdReady()) return false;
  unit.ShowAd(this);
  return true;
}

bool AdPlacementSettings::ShowFirst() { return HasUnits() && ShowIfReady(*adUnitIds.front()); }

bool AdPlacementSettings::ShowInOrder(const char* title, const char* kind) {
  // A single unit needs no order and may be of either sort; an empty list is logged and refused by
  // ShowFirst.
  if (adUnitIds.size() < 2) return ShowFirst();
  AdUnitId& regular = *adUnitIds[0];
  AdUnitId& native = *adUnitIds[1];
  // The order in the list is fixed as regular, then native; nativeIsFirst changes only which is
  // tried first.
  if (regular.isNative || !native.isNative) {
    Log::Error("{}: first must be regular, second must be native {}", title, kind);
    return false;
  }
  Log::Info("{}: {} goes first", title, nativeIsFirst ? "native" : "regular");
  // True means that the regular unit was shown. A native ad gives false on either path, so false
  // does not mean that nothing appeared.
  if (nativeIsFirst) return !ShowIfReady(native) && ShowIfReady(regular);
  if (ShowIfReady(regular)) return true;
  ShowIfReady(native);
  return false;
}
