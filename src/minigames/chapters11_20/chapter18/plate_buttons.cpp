/*
 * Gives the star plates their sounds and fades the gold plates. The base template handles presses
 * and the order: it calls Clicked on every tap before judging it, and Missed only after a wrong
 * verdict. The gold plates work apart from the buttons and check each frame whether their line has
 * arrived.
 */
#include "minigames/chapters11_20/chapter18/plate_buttons.h"

#include "engine/assets/describe.h"
#include "engine/core/random.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/effects/fade_in_out.h"

REGISTER_CLASS(ButtonClick_18_1, Component);
REGISTER_CLASS(ButtonController_18_1, MiniGameInputController);
REGISTER_CLASS(GoldPlates_18_1, Component);

void ButtonClick_18_1::Describe(ClassInfo<ButtonClick_18_1>& info) {
  info.Field("ID", &ButtonClick_18_1::ID).Field("on", &ButtonClick_18_1::on).Field("off", &ButtonClick_18_1::off);
}

void ButtonClick_18_1::ShowPressed(bool pressed) {
  if (on) on->SetActive(pressed);
  if (off) off->SetActive(!pressed);
}

void ButtonController_18_1::Describe(ClassInfo<ButtonController_18_1>& info) {
  info.Field("finalCombination", &ButtonController_18_1::finalCombination)
      .Field("isLeft", &ButtonController_18_1::isLeft);
  info.Operation("Click", &ButtonController_18_1::Click).Operation("Finish", &ButtonController_18_1::Finish);
}

// With the order 0, 1, 2, 3 and two matched, a tap on 3 leaves none matched and sounds bad; a tap
// on 0 leaves one matched and stays silent.
void ButtonController_18_1::Missed() {
  // A wrong press of the order's first button begins it anew, and says nothing more.
  if (finalCombination.Matched() == 0) Puzzle::React("minigameClickBad");
}

void ButtonController_18_1::Clicked() {
  static const char* const kSounds[] = {"minigameClickGood1", "minigameClickGood2", "minigameClickGood3"};
  // The upper bound has to be exclusive, as the array ends at index 2.
  Puzzle::React(kSounds[Rng().Range(0, 3)]);
}

void GoldPlates_18_1::Describe(ClassInfo<GoldPlates_18_1>& info) {
  info.Field("sprites", &GoldPlates_18_1::sprites);
  info.Operation("FadeSprites", &GoldPlates_18_1::FadeSprites);
}

void GoldPlates_18_1::OnFrame() {
  if (line.Arrived()) FadeSprites();
}

void GoldPlates_18_1::FadeSprites() {
  for (const auto sprite : sprites) sprite->FadeOutSprite();
}
