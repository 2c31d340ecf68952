/*
 * Passes a finger's press, hold and release to the wheel that the press hit, and opens the lock
 * once the code is right. That wheel is kept until the release, so a finger that slides off it
 * still drives it. A wheel that reports its step raises its event, which leads through
 * `CheckFinish` to `Finish`; a skip goes to `Finish` directly.
 */
#include "minigames/framework/keypads/scroll_keypad.h"

#include "engine/assets/describe.h"
#include "minigames/framework/keypads/scroll_wheel.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(ScrollKeypad, MiniGameInputController);

void ScrollKeypad::Describe(ClassInfo<ScrollKeypad>& info) { info.Field("numbers", &ScrollKeypad::numbers); }

void ScrollKeypad::OnCreate() {
  for (const Ref<ScrollWheel> wheel : numbers) wheel->checkFinishEvent.Add(this, &ScrollKeypad::CheckFinish);
}

void ScrollKeypad::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  // `finished` is tested first, so an open lock takes no wheel and the hold and release that
  // follow find none.
  if (finished || !keypadNumber.Take(hitObject)) return;
  keypadNumber->Pressed(position);
  ShowPressed(*keypadNumber, true);
  if (style.lock != ScrollStyle::Lock::None) PressKeypad();
}

void ScrollKeypad::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (keypadNumber && style.drag != ScrollStyle::Drag::TapsOnly) keypadNumber->Holding(position);
}

void ScrollKeypad::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // This stands before the test for a wheel because under `AnyRelease` a release that held no
  // wheel counts too.
  if (style.lock == ScrollStyle::Lock::AnyRelease) ReleaseKeypad(kKeypadLockSeconds);
  const Ref<ScrollWheel> wheel = keypadNumber.LetGo();
  if (!wheel) return;
  minigame = Puzzle::Current();
  wheel->Released(position, isClick);
  ShowPressed(*wheel, false);
  if (style.lock == ScrollStyle::Lock::Wheel) ReleaseKeypad(kKeypadLockSeconds);
}

void ScrollKeypad::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void ScrollKeypad::CheckFinish() {
  // Wheels still rolling when the lock opens report later; `finished` keeps them from finishing it
  // again.
  if (!finished && AllCorrect(numbers)) Finish();
}

void ScrollKeypad::Finish() {
  Log::Info("<color=green> Finished </color>");
  finished = true;
  for (const Ref<ScrollWheel> wheel : numbers) wheel->AllFinished();
  // A wheel that is still held gets no release, which would have freed the lock.
  if (keypadNumber.LetGo()) LateReleaseKeypad();
  Puzzle::Finish(minigame);
}
