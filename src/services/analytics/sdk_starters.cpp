/*
 * Brings up the social service and, once it runs, reports the app as activated. While the service
 * is not up, LogEvent does nothing.
 */
#include "services/analytics/sdk_starters.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"

REGISTER_CLASS(FacebookController, Component);
REGISTER_CLASS(FlurryStart, Component);
REGISTER_CLASS(SoomlaController, Component);

void FacebookController::Describe(ClassInfo<FacebookController>& info) {
  info.Operation("LogEvent", &FacebookController::LogEvent);
}

void FacebookController::OnCreate() {
  if (instance) {
    object->Destroy();
  } else {
    instance = this;
    object->KeepAcrossScenes();
  }

  Analytics& analytics = Platform::Get().analytics;
  if (analytics.IsSocialInitialized()) return analytics.ActivateSocialApp();
  // Subscribed before the start is requested, so a change reported while the service is starting
  // already reaches the clock.
  analytics.gameShown.Add(this, &FacebookController::GameShown);
  analytics.InitializeSocial().Then(this, [&analytics](const Request<>& started) {
    started.Succeeded() ? analytics.ActivateSocialApp() : Log::Info("Failed to Initialize the Facebook SDK");
  });
}

void FacebookController::LogEvent(const std::string& s1, const std::string& s2) {
  Analytics& analytics = Platform::Get().analytics;
  if (!analytics.IsSocialInitialized()) return;
  analytics.LogSocialEvent(s1, {{"fb_content_id", s1}, {"fb_description", s2}, {"fb_success", "1"}});
}

// Hiding at a scale of 1.5 stores 1.5 and sets 0; showing again puts 1.5 back. A show with no hide
// before it sets the initial 1.
void FacebookController::GameShown(bool shown) {
  if (!shown) tempTimescale = static_cast<float>(Clock::Scale());
  Clock::SetScale(shown ? tempTimescale : 0);
}

const std::string& FlurryStart::FLURRY_API_KEY() { return Platform::Get().settings.analyticsKey; }
