/*
 * Links scene events to named reactions and drives a clock face. The shot and the mask each just
 * set off a reaction, while the clock recomputes both hands from the time of day on every tick, so
 * no error builds up between ticks.
 */
#include "minigames/chapters01_10/chapter08/dock_props.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/reactions/reaction_controller.h"

namespace {

constexpr int kHoursOnDial = 12;
constexpr float kDegreesPerHour = 30, kDegreesPerMinute = 6, kMinutesPerHour = 60;

std::chrono::minutes TimeOfDay() {
  const Moment now = Clock::LocalNow();
  // Taking away the last midnight leaves the time since then, cut to whole minutes: 15:42:10
  // becomes 942 minutes.
  return std::chrono::floor<std::chrono::minutes>(now - std::chrono::floor<std::chrono::days>(now));
}

}  // namespace

REGISTER_CLASS(ShootEvent8_1, Component);
REGISTER_CLASS(MaskEnable8_2, Component);
REGISTER_CLASS(Clock_8, Component);

void ShootEvent8_1::Describe(ClassInfo<ShootEvent8_1>& info) { info.Operation("Fire", &ShootEvent8_1::Fire); }

void ShootEvent8_1::Fire() { Puzzle::Simulate("laserFire"); }

void MaskEnable8_2::OnEnable() { Puzzle::Simulate("ToggleMask8_2"); }

void MaskEnable8_2::OnDisable() {
  // The controller may already be gone when the object is disabled, for instance while the scene
  // is being taken down.
  if (ReactionController::instance) Puzzle::Simulate("ToggleMask8_2");
}

void Clock_8::Describe(ClassInfo<Clock_8>& info) {
  info.Field("hourPivot", &Clock_8::hourPivot)
      .Field("minutesPivot", &Clock_8::minutesPivot)
      .Field("initialOffsetHours", &Clock_8::initialOffsetHours)
      .Field("initialOffsetMinutes", &Clock_8::initialOffsetMinutes)
      .Field("useTestTime", &Clock_8::useTestTime)
      .Field("hour", &Clock_8::hour)
      .Field("minute", &Clock_8::minute);
}

void Clock_8::OnStart() { CallEvery("TimerTick", 0, 1, &Clock_8::TimerTick); }

void Clock_8::TimerTick() {
  const std::chrono::hh_mm_ss time(useTestTime ? std::chrono::hours(hour) + std::chrono::minutes(minute) : TimeOfDay());
  const auto hours = static_cast<float>(time.hours().count() % kHoursOnDial);
  const auto minutes = static_cast<float>(time.minutes().count());
  // Angles fall as time goes on, which turns the hands clockwise. At 15:42 the hour hand stands 30
  // * (3 + 0.7) = 111 degrees past its offset, and the minute hand 6 * 42 = 252.
  hourPivot->SetAngles({0, 0, initialOffsetHours - kDegreesPerHour * (hours + minutes / kMinutesPerHour)});
  minutesPivot->SetAngles({0, 0, initialOffsetMinutes - kDegreesPerMinute * minutes});
}
