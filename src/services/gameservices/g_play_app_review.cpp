/*
 * Runs a review request in two steps, preparing and then showing, each awaited and checked before
 * the next. A request from the settings falls back to the store page when a step fails or the
 * whole run was too short. Any other request just ends on a failure, and logs an impression when
 * both steps succeed.
 */
#include "services/gameservices/g_play_app_review.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(GPlayAppReview, Component);

namespace {

/// A service that has asked too often closes its sheet at once, and reports no error.
constexpr double kShortestRealReviewSeconds = 1.5;

}  // namespace

void GPlayAppReview::Describe(ClassInfo<GPlayAppReview>& info) {
  info.Operation("CallAppRate", &GPlayAppReview::CallAppRate).Operation("RateFunct", &GPlayAppReview::RateFunct);
}

void GPlayAppReview::CallAppRate(bool fromSettings) {
  review.Stop();
  review = Run(CallAppRateCor(fromSettings));
}

Routine GPlayAppReview::CallAppRateCor(bool fromSettings) {
  Log::Info("CallAppRateCor called");
  // Taken before the first step, so the time covers preparing as well as showing: 0.4 s and 0.6 s
  // make 1.0, which is under 1.5 and opens the store page.
  const double rateTime = Clock::Real();
  // True tells the caller to end the routine; the fallback has then already run.
  const auto failed = [&](const Request<>& step, const char* name) {
    if (step.Succeeded()) return false;
    Log::Info("{} error : {}", name, step.Error());
    if (fromSettings) RateFunct();
    return true;
  };

  const Request<> prepared = Platform::Get().device.PrepareReview();
  co_await prepared;
  if (failed(prepared, "requestFlowOperation")) co_return;
  const Request<> shown = Platform::Get().device.ShowReview();
  co_await shown;
  if (failed(shown, "launchFlowOperation")) co_return;

  const double elapsed = Clock::Real() - rateTime;
  if (!fromSettings) LogRateImpression();
  Log::Info("CallAppRateCor finished :  : {}", elapsed);
  if (fromSettings && elapsed < kShortestRealReviewSeconds) RateFunct();
}

void GPlayAppReview::RateFunct() {
  if (!Platform::Get().device.OpenStorePage(Device::kPackageName)) {
    Log::Info("EXCEPTION IN RATE: the store page could not be opened");
  }
}

void GPlayAppReview::LogRateImpression() {
  if (EventLoggingController::instance) EventLoggingController::instance->LogujFirebase("rate_dialog_impr");
}
