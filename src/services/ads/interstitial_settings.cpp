/*
 * Keeps, for each listed place, a pause in seconds and the time of the last interstitial, and
 * decides from the entry it finds whether another may be shown. The list can be read from JSON.
 */
#include "services/ads/interstitial_settings.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(InterstitialSettings, Asset);

void InterstitialSettings::InterstitialLocationSettings::Describe(ClassInfo<InterstitialLocationSettings>& info) {
  info.Field("location", &InterstitialLocationSettings::location)
      .Field("secondsLimit", &InterstitialLocationSettings::secondsLimit)
      .Field("realTimeOfShown", &InterstitialLocationSettings::realTimeOfShown);
}

void InterstitialSettings::Describe(ClassInfo<InterstitialSettings>& info) {
  info.Field("isLimitForAllActive", &InterstitialSettings::isLimitForAllActive)
      .Field("locations", &InterstitialSettings::locations);
}

std::string InterstitialSettings::GetEventNameForLocation(InterstitialLocation loc) {
  // The order must follow InterstitialLocation, as its value is the index: SessionStart is 1 and
  // gives "game_open". A value past the end gives "unknown".
  constexpr std::array kNames = {"all", "game_open", "game_over"};
  const auto index = static_cast<std::size_t>(loc);
  return index < kNames.size() ? kNames[index] : "unknown";
}

bool InterstitialSettings::IsInterstitialAvailable(InterstitialLocation loc) const {
  const InterstitialLocation tested = isLimitForAllActive ? InterstitialLocation::All : loc;
  const auto entry = std::ranges::find(locations, tested, &InterstitialLocationSettings::location);
  // A place with no entry has no limit. With a limit of 60 and an ad at 100 s, 160 s is still
  // refused, because the pause must be exceeded.
  return entry == locations.end() || Clock::Real() - entry->realTimeOfShown > entry->secondsLimit;
}

void InterstitialSettings::InterstitialShown(InterstitialLocation loc) {
  const auto entry = std::ranges::find(locations, loc, &InterstitialLocationSettings::location);
  if (entry != locations.end()) entry->realTimeOfShown = static_cast<float>(Clock::Real());
}

void InterstitialSettings::LoadFromJson(const std::string& json) { ReadJson(*this, json); }
