/*
 * Takes a code from buttons set round a wheel and checks it after six presses. A press sinks its
 * button and starts a turn; when the turn ends, the symbol is added and counted. canClick stays
 * false during a turn and during the wait after a wrong code, so currentButton is still the
 * pressed one when its symbol is read.
 */
#include "minigames/chapters21_31/chapter26/rotating_keypad.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kStepDegrees = 30;
constexpr float kSunk = 0.8f;
constexpr double kRestartSeconds = 0.5;
}  // namespace

REGISTER_CLASS(KeypadButton_26_2, Component);
REGISTER_CLASS(RotatingKeypad_26_2, MiniGameInputController);

void KeypadButton_26_2::Describe(ClassInfo<KeypadButton_26_2>& info) {
  info.Field("index", &KeypadButton_26_2::index).Field("value", &KeypadButton_26_2::value);
}

void KeypadButton_26_2::Validate() {
  if (!Get<Collider>()) throw ContentError("a button needs a collider");
  if (value.empty()) throw ContentError("a button adds a symbol");
}

// With its collider off, a sunk button cannot be hit again until Restart, so a button gives its
// symbol at most once in an attempt.
void KeypadButton_26_2::Press() {
  object->SetLocalScale(kSunk);
  myCollider->SetEnabled(false);
}

void KeypadButton_26_2::Restart() {
  object->SetLocalScale(1);
  myCollider->SetEnabled(true);
}

void RotatingKeypad_26_2::Describe(ClassInfo<RotatingKeypad_26_2>& info) {
  info.Field("buttons", &RotatingKeypad_26_2::buttons)
      .Field("degreesPerSecond", &RotatingKeypad_26_2::degreesPerSecond)
      .Field("wheel", &RotatingKeypad_26_2::wheel)
      .Field("currentIndex", &RotatingKeypad_26_2::currentIndex)
      .Field("count", &RotatingKeypad_26_2::count)
      .Field("finalValue", &RotatingKeypad_26_2::finalValue)
      .Field("canClick", &RotatingKeypad_26_2::canClick);
}

void RotatingKeypad_26_2::Validate() {
  if (!wheel || buttons.empty()) throw ContentError("the keypad needs its wheel and its buttons");
  if (std::ssize(finalValue) != kLength) throw ContentError("the answer is six symbols");
  if (degreesPerSecond <= 0) throw ContentError("the wheel turns at some speed");
}

void RotatingKeypad_26_2::OnDisable() {
  MiniGameInputController::OnDisable();
  // A turn cut short by closing lands where it was going, and its button rises again uncounted.
  if (!turning) return;
  turning = false;
  // currentIndex moved on to the new place when the turn began, so the wheel must stand at
  // restAngle for the next turn to be reckoned rightly.
  wheel->SetLocalAngle(restAngle);
  currentButton->Restart();
  canClick = true;
  UnblockAnimation("SmoothRotate");
}

void RotatingKeypad_26_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentButton = hit.Get<KeypadButton_26_2>();
  if (!currentButton) return;
  BlockAnimation("press");
  Puzzle::React("pressKeypad");
  currentButton->Press();
  Run(SmoothRotate(currentButton->index));
}

void RotatingKeypad_26_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  UnblockAnimation("press");
}

Routine RotatingKeypad_26_2::SmoothRotate(int index) {
  BlockAnimation("SmoothRotate");
  canClick = false;
  turning = true;
  // The plain difference of places, never the other way round: from 1 to 11 is 300 degrees.
  const float sign = index <= currentIndex ? 1.0f : -1.0f;
  // From place 1 to place 4 this is -90 degrees, and from 4 back to 1 it is +90.
  const float degrees = sign * static_cast<float>(std::abs(currentIndex - index)) * kStepDegrees;
  restAngle = wheel->LocalAngle() + degrees;
  currentIndex = index;
  // A press on the place where the wheel already stands needs no turn and goes straight on to the
  // count.
  if (degrees != 0) co_await Moves::TurnInSteps(wheel, degrees, degreesPerSecond);
  turning = false;
  // Clicks are allowed again before UpdateCount, which may have to forbid them once more; the
  // other way round, a solved or a failed code would leave the keypad open.
  canClick = true;
  UpdateCount();
  UnblockAnimation("SmoothRotate");
}

void RotatingKeypad_26_2::UpdateCount() {
  currentValue += currentButton->value;
  ++count;
  // Fewer than six presses give no verdict, so a wrong symbol goes unremarked until the last one.
  if (count < kLength) return;
  if (currentValue == finalValue) {
    Finish();
    return;
  }
  // The code is emptied at once, but the buttons stay sunk for half a second, and clicks wait for
  // RestartKeypad.
  count = 0;
  currentValue.clear();
  canClick = false;
  CallAfter("RestartKeypad", kRestartSeconds, [this] { RestartKeypad(); });
}

void RotatingKeypad_26_2::RestartKeypad() {
  for (const auto button : buttons) button->Restart();
  canClick = true;
}

void RotatingKeypad_26_2::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void RotatingKeypad_26_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
