/*
 * Turns named buzzes into device vibration patterns. The named calls pass a length through `Pulse`
 * and `CustomDurationVibration`, or a whole pattern, and all meet in `PatternVibration`, where the
 * player's setting is checked.
 */
#include "ui/sound/vibration_controller.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"

namespace {

constexpr int kClassicMs = 400, kPopMs = 50, kPeekMs = 100;

// Checks the setting just for the log; the buzz itself is gated further down, in
// `PatternVibration`.
void Pulse(std::string_view name, int milliseconds) {
  if (VibrationController::vibrationOn) Log::Info("{}", name);
  VibrationController::CustomDurationVibration(milliseconds);
}

}  // namespace

REGISTER_CLASS(VibrationController, Component);

void VibrationController::Describe(ClassInfo<VibrationController>& info) {
  info.Operation("ClassicVibration", &ClassicVibration)
      .Operation("PopVibration", &PopVibration)
      .Operation("PeekVibration", &PeekVibration)
      .Operation("NopeVibration", &NopeVibration)
      .Operation("CustomDurationVibration", &CustomDurationVibration);
}

void VibrationController::ClassicVibration() { Pulse("ClassicVibration", kClassicMs); }

void VibrationController::PopVibration() { Pulse("PopVibration", kPopMs); }

void VibrationController::PeekVibration() { Pulse("PeekVibration", kPeekMs); }

// No wait, buzz 50 ms, pause 50 ms, buzz 50 ms: a double buzz. It bypasses `Pulse`, so its name is
// not logged.
void VibrationController::NopeVibration() { PatternVibration({0, kPopMs, kPopMs, kPopMs}); }

// The leading 0 is the wait before the buzz, so it starts at once.
void VibrationController::CustomDurationVibration(int milliseconds) { PatternVibration({0, milliseconds}); }

void VibrationController::PatternVibration(const std::vector<int>& pattern) {
  if (vibrationOn) Platform::Get().device.Vibrate(pattern);
}
