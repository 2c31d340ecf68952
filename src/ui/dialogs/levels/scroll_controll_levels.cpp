#include "ui/dialogs/levels/scroll_controll_levels.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"

namespace {

/// Whatever else moves the list has it to itself until it has been still this long.
constexpr float kQuietSeconds = 0.15f;
/// A list let go between two columns takes this long to settle on the nearer.
constexpr float kSettleSeconds = 0.3f;
/// Of a column: nearer than this counts as on it.
constexpr float kOnColumn = 0.001f;

}  // namespace

REGISTER_CLASS(ScrollControllLevels, GlidingScroll);

void ScrollControllLevels::Describe(ClassInfo<ScrollControllLevels>& info) {
  info.Operation("LeftArrow", &ScrollControllLevels::LeftArrow)
      .Operation("RightArrow", &ScrollControllLevels::RightArrow);
}

float ScrollControllLevels::Landing(float value) const {
  return stepMeasured ? Clamp01(std::round(value / step) * step) : value;
}

// A drag, a fling, the wheel or the bar's handle may leave the list between columns, cut at both edges and with one on
// the spine. Once the player has let go and it has stopped, it settles on the nearer whole column.
void ScrollControllLevels::OnLateFrame() {
  const float value = scrollBar->Value();
  if (IsGliding() || Input::IsHeld(MouseButton::Left) || Get<ScrollView>()->velocity != Vec2(0) || value != lastValue) {
    lastValue = value;
    stillFor = 0;
    return;
  }
  stillFor += Clock::RealDelta();
  if (stillFor < kQuietSeconds) return;
  if (const float rest = Landing(value); std::abs(rest - value) > kOnColumn * step) GlideTo(rest, kSettleSeconds);
}
