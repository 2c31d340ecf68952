/*
 * Steps a digit window through its ten objects and checks that windows and lock are set up to
 * allow it. The presses and the test for the whole code are left to TapPanel, which works on the
 * windows through pieces.
 */
#include "minigames/chapters21_31/chapter28/digit_keypad.h"

#include "engine/assets/describe.h"

namespace {
constexpr int kDigits = 10;
}  // namespace

REGISTER_CLASS(SimpleKeypadSlot_28_1, Component);
REGISTER_CLASS(SimpleKeypad_28_1, MiniGameInputController);

void SimpleKeypadSlot_28_1::Describe(ClassInfo<SimpleKeypadSlot_28_1>& info) {
  info.Field("numbers", &SimpleKeypadSlot_28_1::numbers)
      .Field("currentIndex", &SimpleKeypadSlot_28_1::currentIndex)
      .Field("finishIndex", &SimpleKeypadSlot_28_1::finishIndex);
}

void SimpleKeypadSlot_28_1::Validate() {
  // Switch uses currentIndex on this list without a check, so there must be exactly ten entries.
  if (std::ssize(numbers) != kDigits) throw ContentError("a digit window shows the digits 0 to 9");
  if (currentIndex < 0 || currentIndex >= kDigits || finishIndex < 0 || finishIndex >= kDigits)
    throw ContentError("a digit window's digits are 0 to 9");
}

// Hides the old digit before the index moves on, as afterwards nothing would tell which one was
// showing.
void SimpleKeypadSlot_28_1::Switch() {
  Puzzle::React("keypadClick");
  numbers[currentIndex]->SetActive(false);
  currentIndex = Cycle::Next(currentIndex, kDigits);
  numbers[currentIndex]->SetActive(true);
}

void SimpleKeypad_28_1::Describe(ClassInfo<SimpleKeypad_28_1>& info) {
  info.Field("slots", &SimpleKeypad_28_1::pieces).Field("canClick", &SimpleKeypad_28_1::canClick);
}

void SimpleKeypad_28_1::Validate() {
  if (pieces.empty()) throw ContentError("the lock needs its digit windows");
}
