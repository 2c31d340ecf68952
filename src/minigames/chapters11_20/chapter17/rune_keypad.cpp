/*
 * Steps a rune tile at each tap and ends the puzzle when all the tiles are correct. The press only
 * takes hold of a tile; the step waits for the release, which alone can tell a tap from a drag.
 */
#include "minigames/chapters11_20/chapter17/rune_keypad.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(ZnakoviKrugButtonKeypad_18_2, CycleWheel);
REGISTER_CLASS(ZnakoviKrugKeypadController_18_2, MiniGameInputController);

void ZnakoviKrugButtonKeypad_18_2::Describe(ClassInfo<ZnakoviKrugButtonKeypad_18_2>& info) {
  // The data calls this `finalIndex`, while the member is `finishIndex`.
  info.Field("finalIndex", &ZnakoviKrugButtonKeypad_18_2::finishIndex);
}

void ZnakoviKrugKeypadController_18_2::Describe(ClassInfo<ZnakoviKrugKeypadController_18_2>& info) {
  info.Field("znakovi", &ZnakoviKrugKeypadController_18_2::znakovi);
}

void ZnakoviKrugKeypadController_18_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!finished) ZnakoviKrugButtonKeypad.Take(hit, *this);
}

void ZnakoviKrugKeypadController_18_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  const Ref<ZnakoviKrugButtonKeypad_18_2> place = ZnakoviKrugButtonKeypad.LetGo();
  // The hold was given up just above, so a drag leaves no tile held for the next release.
  if (!place || !isClick) return;
  place->Click();
  CheckFinish();
}

void ZnakoviKrugKeypadController_18_2::CheckFinish() {
  if (!AllCorrect(znakovi)) return;
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green> Minigame finished </color>");
}
