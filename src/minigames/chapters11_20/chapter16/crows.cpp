/*
 * Handles taps on three kinds of object that share one class: a button, crows and wheels. Pressed
 * remembers what was hit; Released acts on it if the touch was a click, and lets the button up
 * again. The button plays kTune as a routine, a crow's tap goes to vraneOrder, and a wheel's tap
 * turns it and has the whole lock compared. The full order and the right code both call
 * Puzzle::Finish, but the code alone sets finished and so ends input.
 */
#include "minigames/chapters11_20/chapter16/crows.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// The tune that the button plays. It is the crows' own, whatever the order to tap may be.
constexpr std::array kTune = {2, 4, 1, 1, 2, 3, 1, 4};
constexpr int kCrows = 4;

// The number becomes part of the reaction's name, so crow 2 gives "Vrana2". This is why a crow's
// ID must lie in 1 to 4.
std::string Caw(int crow) { return fmt::format("Vrana{}", crow); }
}  // namespace

REGISTER_CLASS(VraneClick, CycleWheel);
REGISTER_CLASS(VraneKeypad, MiniGameInputController);

void VraneClick::Describe(ClassInfo<VraneClick>& info) {
  info.Field("buttonPress", &VraneClick::buttonPress)
      .Field("button", &VraneClick::button)
      .Field("vranaClick", &VraneClick::vranaClick)
      .Field("delay", &VraneClick::delay);
}

void VraneClick::Validate() {
  // The branches rank the flags as IsButton and IsCrow do: button wins over vranaClick, and a
  // wheel has neither. The base class's checks are for wheels alone.
  if (button) {
    if (!buttonPress) throw ContentError("the button needs its raised top, \"buttonPress\"");
  } else if (vranaClick) {
    if (ID < 1 || ID > kCrows) throw ContentError("a crow's ID is its number, from 1 to 4");
  } else {
    CycleWheel::Validate();
  }
}

void VraneClick::ButtonClick() {
  // Without the stop, a second click would play two tunes over each other.
  tempCor.Stop();
  tempCor = Run(vraneAnim());
  Puzzle::React("vraneButtonClicked");
}

void VraneClick::ButtonPress() const { buttonPress->SetActive(false); }

void VraneClick::ButtonRelease() const { buttonPress->SetActive(true); }

Routine VraneClick::vraneAnim() {
  for (size_t i = 0; i < kTune.size(); ++i) {
    Puzzle::React(Caw(kTune[i]));
    // No pause follows the last caw: eight caws take seven pauses, 5.25 seconds at the default
    // delay.
    if (i + 1 < kTune.size()) co_await Seconds(delay);
  }
  tempCor = {};
}

void VraneKeypad::Describe(ClassInfo<VraneKeypad>& info) {
  info.Field("vraneClicks", &VraneKeypad::vraneClicks)
      .Field("vrane", &VraneKeypad::vrane)
      .Field("vraneOrder", &VraneKeypad::vraneOrder);
}

void VraneKeypad::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempVraneClick = hit.Get<VraneClick>();
  if (!tempVraneClick) return;
  if (tempVraneClick->IsButton()) {
    tempVraneClick->ButtonPress();
    BlockAnimation("ButtonPress");
  } else {
    BlockAnimation("press");
  }
}

void VraneKeypad::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempVraneClick) return;
  const Ref<VraneClick> pressed = std::exchange(tempVraneClick, nullptr);
  if (isClick) {
    if (pressed->IsButton()) {
      // CancelTunes is left out on this branch, for it would stop the tune that has just begun.
      pressed->ButtonClick();
    } else if (pressed->IsCrow()) {
      CrowTapped(pressed->ID);
      CancelTunes();
    } else {
      pressed->Click();
      if (AllCorrect(vraneClicks)) {
        Log::Info("<color=green> Finished </color>");
        Puzzle::Finish();
        finished = true;
      }
      CancelTunes();
    }
  }
  if (pressed->IsButton()) {
    UnblockAnimation("ButtonPress");
    pressed->ButtonRelease();
  }
  UnblockAnimation("press");
}

void VraneKeypad::CrowTapped(int crow) {
  Puzzle::React(Caw(crow));
  // Once the tune is matched the crows only caw: a further tap is neither kept nor judged.
  if (vraneOrder.Matched() == std::ssize(vraneOrder.Order())) return;
  // With the default order, taps of 2, 4 and 1 are right; a 3 in place of the next 1 is wrong, and
  // all four crows caw together.
  switch (vraneOrder.Tap(crow)) {
    case TapSequence::Verdict::Wrong:
      for (int each = 1; each <= kCrows; ++each) Puzzle::React(Caw(each));
      break;
    case TapSequence::Verdict::Complete:
      Puzzle::Finish();
      ReportCompleted();
      break;
    case TapSequence::Verdict::Right:
      break;
  }
}

void VraneKeypad::CancelTunes() {
  for (const Ref<VraneClick> each : vrane) each->CancelCor();
}

void VraneKeypad::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}
