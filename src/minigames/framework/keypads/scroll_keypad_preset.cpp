/*
 * Gives the wheel its own gesture rules and reports each rest straight to the keypad that was
 * enabled last. A press stops a running tap step, so no tap ever waits for another. The release
 * then starts a step back or settles the wheel on a symbol.
 */
#include "minigames/framework/keypads/scroll_keypad_preset.h"

#include "engine/assets/describe.h"

namespace {
constexpr float kStepSeconds = 0.2f;
}

REGISTER_CLASS(ScrollKeypadNumberPreset, ScrollWheel);
REGISTER_CLASS(ScrollKeypadPreset, ScrollKeypad);

void ScrollKeypadNumberPreset::Pressed(Vec3 position) {
  StopRoutine("AnimateClick");
  BeginGesture(position);
}

void ScrollKeypadNumberPreset::Holding(Vec3 position) {
  if (clickIsActive) return;
  MeasureDrag(position);
  if (std::abs(yDiff) > kTapSlack) clickEnabled = false;
  // With true, `currentIndex` follows the finger during the drag and not only once the wheel
  // settles.
  FollowDrag(true);
}

void ScrollKeypadNumberPreset::Released(Vec3 /*position*/, bool isClick) {
  if (isClick && clickEnabled) {
    clickIsActive = true;
    Run("AnimateClick", ScrollTo(currentScrollValue - 1, kStepSeconds));
  } else {
    Run("ScrollToClosestNumber", ScrollToClosestNumber(kStepSeconds));
  }
}

// Works in world y and keeps the x and z of `endPos`. With rest 2 and start 3, -1 step gives 3 and
// 1 step gives 1.
void ScrollKeypadNumberPreset::Place(SceneObject& number, float steps) const {
  const Vec3 rest = endPos->Position();
  number.SetPosition(WithY(rest, rest.y + steps * (rest.y - startPos->Position().y)));
}

void ScrollKeypadNumberPreset::CheckFinish() {
  ScrollWheel::CheckFinish();
  ScrollKeypadPreset::instance->CheckFinish();
}

void ScrollKeypadPreset::OnEnable() {
  ScrollKeypad::OnEnable();
  instance = this;
}
