/*
 * Notes the real time when the game is paused and, on the return, either shows an app-open ad for
 * the Resume location or requests one for a later return.
 */
#include "services/ads/app_open_controller.h"

#include "engine/assets/describe.h"
#include "services/ads/ads_manager.h"

REGISTER_CLASS(AppOpenController, Component);
REGISTER_CLASS(FixGoogleAds, Component);

namespace {

constexpr double kShortestAbsenceSeconds = 120;
constexpr auto kLocation = AdsManager::Location::Resume;

}  // namespace

void AppOpenController::OnPause(bool paused) {
  if (paused) {
    timeOfLeave = Clock::Real();
    return;
  }
  // Tested before the length of the absence, so that even a short trip uses up the flag and it
  // cannot hold back the ad of a later return.
  if (std::exchange(*skipNextAppOpenOnResume, false)) return Log::Info("AppOpenController skipNextAppOpenOnResume");
  if (Clock::Real() - timeOfLeave + kTimeSlack < kShortestAbsenceSeconds) {
    return Log::Info("AppOpenController less then 120 sec out of app");
  }

  Log::Info("AppOpenController back after a long absence");
  AdsManager& ads = *AdsManager::instance;
  if (ads.IsAppOpenAvailable(kLocation) && ads.HasAppOpenAd(kLocation)) return ads.ShowAppOpen(kLocation);
  ads.RequestAppOpen(kLocation);
  Log::Info("AppOpenController not available, requesting new ad");
}
