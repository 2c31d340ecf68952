/*
 * Takes a tile at the press and flips it at the release, then tests the whole code. Only a click
 * flips: a drag lets go of the tile and changes nothing.
 */
#include "minigames/framework/keypads/tufnice_keypad_19_4.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(TufniceClick_19_4, CodeWheel);
REGISTER_CLASS(TufniceKeypad_19_4, MiniGameInputController);

void TufniceClick_19_4::Describe(ClassInfo<TufniceClick_19_4>& info) {
  // Content calls this list `patterns`, though it fills the inherited `numbers`.
  info.Field("patterns", &TufniceClick_19_4::numbers);
}

void TufniceKeypad_19_4::Describe(ClassInfo<TufniceKeypad_19_4>& info) {
  info.Field("tufne", &TufniceKeypad_19_4::tufne);
}

void TufniceKeypad_19_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  // An open lock takes no tile, so later releases return early and `CheckFinish` cannot finish it
  // twice.
  if (!finished) tempTufniceClick.Take(hitObject, *this);
}

void TufniceKeypad_19_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  const Ref<TufniceClick_19_4> tile = tempTufniceClick.LetGo();
  if (!tile || !isClick) return;
  // If the hint holds the tile, `Click` leaves it as it is.
  tile->Click("tufnaClick");
  CheckFinish();
}

void TufniceKeypad_19_4::CheckFinish() {
  if (!AllCorrect(tufne)) return;
  Log::Info("<color=green> Finished </color>");
  finished = true;
  Puzzle::Finish();
}
