/*
 * Restores the time of the first start and the seconds played, checks the return windows once per
 * start, and then counts seconds. Prefs marks which one-time events were sent, while the count of
 * finished levels begins again with each run.
 */
#include "services/analytics/engagement_track_controller.h"

#include "engine/assets/describe.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(EngagementTrackController, Component);

namespace {

constexpr const char* kFirstEntryKey = "FirstSessionEntryTime";
constexpr const char* kSecondsKey = "secondsInGameTotal";

struct RetentionWindow {
  double afterHours, beforeHours;
  const char* event;
};
// Hours since the first start, both ends excluded: a start after 30 hours sends day_1_login, and
// one after 60 hours falls between two windows and sends nothing.
constexpr std::array<RetentionWindow, 3> kRetention = {
    {{23, 49, "day_1_login"}, {71, 97, "day_3_login"}, {167, 193, "day_7_login"}}};
constexpr std::array kSecondsMilestones = {600, 900, 1200};
constexpr std::array kLevelMilestones = {3, 5, 10};

/// False when this installation has sent it before.
bool SendOnce(const std::string& event) {
  if (!Prefs::Claim(event)) return false;
  EventLoggingController::instance->LogujFirebase(event);
  return true;
}

}  // namespace

void EngagementTrackController::OnStart() {
  instance = this;
  const std::optional<Moment> stored = BinaryDateString::Load(kFirstEntryKey);
  firstSessionEntryTime = stored.value_or(Clock::LocalNow());
  if (stored) {
    secondsInGameTotal = Prefs::GetInt(kSecondsKey);
  } else {
    // Stored only when no time was found, since a later write would move every window.
    BinaryDateString::Store(kFirstEntryKey, firstSessionEntryTime, DateKind::Local);
  }
  CheckRetention();
  CallEvery("CountSecond", 1, 1, &EngagementTrackController::CountSecond);
}

void EngagementTrackController::OnDestroy() {
  // One that never started has not read the total, and would store 0 over it.
  if (instance == this) Prefs::SetInt(kSecondsKey, secondsInGameTotal);
}

void EngagementTrackController::CheckRetention() {
  const double hours =
      std::chrono::duration<double, std::ratio<3600>>(Clock::LocalNow() - firstSessionEntryTime).count();
  for (const RetentionWindow& window : kRetention) {
    if (hours > window.afterHours && hours < window.beforeHours) SendOnce(window.event);
  }
}

void EngagementTrackController::CountSecond() {
  // Stops at the largest int instead of overflowing.
  if (secondsInGameTotal < std::numeric_limits<int>::max()) ++secondsInGameTotal;
  for (const int seconds : kSecondsMilestones) {
    // The time is compared first, because SendOnce marks the event as sent. At most one event goes
    // out per call: a total of 1300 with none sent yet yields the 600, 900 and 1200 events on
    // three successive calls.
    if (secondsInGameTotal > seconds && SendOnce(fmt::format("time_spent_{}_sec", seconds))) return;
  }
}

void EngagementTrackController::LevelFinished() {
  // The count goes up on every call, but only exactly 3, 5 or 10 sends an event.
  if (std::ranges::count(kLevelMilestones, ++finishedLevels) == 0) return;
  EventLoggingController::instance->LogujFirebase(fmt::format("finished_{}_levels_in_one_session", finishedLevels));
}
