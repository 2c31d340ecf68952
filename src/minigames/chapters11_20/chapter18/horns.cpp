/*
 * Swaps the drawings of a horn and opens the horns and their tune to content, with Click and
 * Finish, inherited from OrderedButtons, callable by name.
 */
#include "minigames/chapters11_20/chapter18/horns.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(RogButton_18_5, Component);
REGISTER_CLASS(RogController_18_5, MiniGameInputController);

void RogButton_18_5::Describe(ClassInfo<RogButton_18_5>& info) {
  info.Field("ID", &RogButton_18_5::ID)
      .Field("press", &RogButton_18_5::press)
      .Field("release", &RogButton_18_5::release);
}

// With both drawings set, exactly one shows; either may be absent.
void RogButton_18_5::ShowPressed(bool pressed) {
  if (press) press->SetActive(pressed);
  if (release) release->SetActive(!pressed);
}

void RogController_18_5::Describe(ClassInfo<RogController_18_5>& info) {
  info.Field("finalCombination", &RogController_18_5::finalCombination);
  info.Operation("Click", &RogController_18_5::Click).Operation("Finish", &RogController_18_5::Finish);
}
