/*
 * Steps a fingerprint button through its three looks and swaps the panel for its solved picture.
 * currentIndex is both the look on show and the value that Correct compares, so Switch has to
 * change objects and index together.
 */
#include "minigames/chapters21_31/chapter28/fingerprint_buttons.h"

#include "engine/assets/describe.h"

namespace {
constexpr int kLooks = 3;
}  // namespace

REGISTER_CLASS(Button_28_1, Component);
REGISTER_CLASS(ButtonController_28_1, MiniGameInputController);

void Button_28_1::Describe(ClassInfo<Button_28_1>& info) {
  info.Field("colors", &Button_28_1::colors)
      .Field("currentIndex", &Button_28_1::currentIndex)
      .Field("finishIndex", &Button_28_1::finishIndex);
}

void Button_28_1::Validate() {
  // Three looks need two objects, since dark is simply both of them off.
  if (colors.size() < 2) throw ContentError("a fingerprint button has two lit looks");
  if (currentIndex < 0 || currentIndex >= kLooks || finishIndex < 0 || finishIndex >= kLooks)
    throw ContentError("a fingerprint button's looks are 0 to 2");
}

void Button_28_1::Switch() {
  Puzzle::React("fingerPrintSwitch");
  Puzzle::SetAllActive(colors, false);
  // From look 2 the button goes dark, and returning here also keeps the index 2 from being used on
  // colors, which may hold just two entries.
  if (currentIndex == kLooks - 1) {
    currentIndex = 0;
    return;
  }
  // The object sits one below its look: at 0 this lights colors[0] and the index then becomes 1,
  // at 1 it lights colors[1] and becomes 2.
  colors[currentIndex]->SetActive(true);
  currentIndex = Cycle::Next(currentIndex, kLooks);
}

void ButtonController_28_1::Describe(ClassInfo<ButtonController_28_1>& info) {
  info.Field("allButtons", &ButtonController_28_1::pieces)
      .Field("canClick", &ButtonController_28_1::canClick)
      .Field("normalObj", &ButtonController_28_1::normalObj)
      .Field("skipObj", &ButtonController_28_1::skipObj);
}

void ButtonController_28_1::Validate() {
  if (pieces.empty()) throw ContentError("the panel needs its buttons");
  if (!normalObj || !skipObj) throw ContentError("the panel needs its normalObj and skipObj");
}

void ButtonController_28_1::ShowSolved() {
  normalObj->SetActive(false);
  skipObj->SetActive(true);
}
