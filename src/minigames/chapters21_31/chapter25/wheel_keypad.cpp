/*
 * Steps a digit wheel at a press and opens the lock once all wheels are done. The press changes
 * the wheel's index and its done mark at once while a routine turns the disc after them, so the
 * lock is judged on the digits and can finish before the disc comes to rest. Landing, by the
 * routine or by closing, sets the disc to the angle fixed at the press.
 */
#include "minigames/chapters21_31/chapter25/wheel_keypad.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kDigits = 10;
constexpr float kDigitDegrees = 36;
}  // namespace

REGISTER_CLASS(KeypadWheel_25_3, CodeWheel);
REGISTER_CLASS(Keypad_25_3, MiniGameInputController);

void KeypadWheel_25_3::Describe(ClassInfo<KeypadWheel_25_3>& info) {
  info.Field("done", &KeypadWheel_25_3::done).Field("degreesPerSecond", &KeypadWheel_25_3::degreesPerSecond);
}

void KeypadWheel_25_3::Validate() {
  if (currentIndex < 0 || currentIndex >= kDigits || finishIndex < 0 || finishIndex >= kDigits)
    throw ContentError("a wheel shows the digits 0 to 9");
  if (degreesPerSecond <= 0) throw ContentError("a wheel turns at some speed");
  if (object->ChildCount() == 0 || !Get<Collider>()) throw ContentError("a wheel needs a collider and its disc");
}

void KeypadWheel_25_3::OnStart() {
  myCollider = Get<Collider>();
  child = object->Child(0);
  restAngle = child->LocalAngle();
  // The loaded value of done is overwritten, so the two indices alone decide it.
  done = currentIndex == finishIndex;
}

void KeypadWheel_25_3::OnDisable() {
  // A turn cut short by closing lands on its digit, and the wheel takes presses again.
  if (turning) Land();
}

void KeypadWheel_25_3::ChangeState() {
  // The target builds on the last rest angle and not on the disc's present one, so small errors of
  // the turning steps do not add up. Ten steps of 36 make 360 and bring the disc round to where it
  // began.
  restAngle = WrapAngle(restAngle + kDigitDegrees);
  Run(SmoothRotate());
  currentIndex = currentIndex == kDigits - 1 ? 0 : currentIndex + 1;
  done = finishIndex == currentIndex;
}

Routine KeypadWheel_25_3::SmoothRotate() {
  // With its collider off the wheel takes no press, so two turns of one wheel cannot overlap; at
  // 180 degrees a second this lasts about 0.2 seconds.
  myCollider->SetEnabled(false);
  turning = true;
  co_await Moves::TurnInSteps(child, kDigitDegrees, degreesPerSecond);
  Land();
}

void KeypadWheel_25_3::Land() {
  child->SetLocalAngle(restAngle);
  myCollider->SetEnabled(true);
  turning = false;
}

void Keypad_25_3::Describe(ClassInfo<Keypad_25_3>& info) {
  info.Field("wheels", &Keypad_25_3::wheels).Field("canClick", &Keypad_25_3::canClick);
}

void Keypad_25_3::Validate() {
  if (wheels.empty()) throw ContentError("the lock needs its wheels");
}

void Keypad_25_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  currentWheel = hit.Get<KeypadWheel_25_3>();
  if (!currentWheel) return;
  Puzzle::Simulate("wheelTurn");
  currentWheel->ChangeState();
  if (KeypadCompleted()) Finish();
}

bool Keypad_25_3::KeypadCompleted() const {
  return std::ranges::all_of(wheels, [](Ref<KeypadWheel_25_3> wheel) { return wheel->done; });
}

void Keypad_25_3::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void Keypad_25_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
