/*
 * Drags of the stick become single pushes, which are matched against `finalCombination` as they
 * come. `Pressed` arms a push, `Holding` measures the way gone, and `MovePiece` uses the push up
 * and shuts out further ones until the delayed `DisableAllDirections` puts the stick back at rest.
 * `counter` is at once the number of pushes matched, the index of the push awaited and the number
 * of lamps lit.
 */
#include "minigames/chapters21_31/chapter29/joystick.h"

#include <fmt/format.h>

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr double kBackToRestSeconds = 0.25;
constexpr int kRight = 1, kLeft = 2, kUp = 3, kDown = 4;
}  // namespace

REGISTER_CLASS(JoystickDrag_29_2, Component);
REGISTER_CLASS(JoystickController_29_2, MiniGameInputController);

void JoystickController_29_2::Describe(ClassInfo<JoystickController_29_2>& info) {
  info.Field("directionSprites", &JoystickController_29_2::directionSprites)
      .Field("countSprites", &JoystickController_29_2::countSprites)
      .Field("finalCombination", &JoystickController_29_2::finalCombination)
      .Field("counter", &JoystickController_29_2::counter)
      .Field("dragRange", &JoystickController_29_2::dragRange)
      .Field("finished", &JoystickController_29_2::finished)
      .Field("canMove", &JoystickController_29_2::canMove);
  info.Operation("DisableAllDirections", &JoystickController_29_2::DisableAllDirections);
}

void JoystickController_29_2::Validate() {
  // The pictures are indexed by way: 0 is the rest, and 1 to 4 are the pushes.
  if (directionSprites.size() != 5)
    throw ContentError("the joystick has a picture at rest and one for each of four ways");
  if (finalCombination.empty()) throw ContentError("the joystick needs a combination");
  for (const int way : finalCombination) {
    if (way < kRight || way > kDown) throw ContentError(fmt::format("a joystick's ways are 1 to 4, not {}", way));
  }
  if (dragRange <= 0) throw ContentError("a push goes some way");
  if (!countSprites.empty() && countSprites.size() != finalCombination.size())
    throw ContentError("the joystick's window has a lamp for each push of its route");
}

void JoystickController_29_2::ShowCount(size_t lit) {
  // Lamps past the count are put out as well, so a broken run darkens them: with 2 of 5, lamps 0
  // and 1 are on and 2 to 4 off. Without lamps this does nothing.
  for (size_t lamp = 0; lamp < countSprites.size(); ++lamp) countSprites[lamp]->SetEnabled(lamp < lit);
}

void JoystickController_29_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  // A press made while the stick is springing back is dropped, and the finger has to press again.
  if (finished || !canMove) return;
  joystickDrag = hit.Get<JoystickDrag_29_2>();
  if (!joystickDrag) return;
  BlockAnimation("press");
  startDragPos = position;
  startedDraging = true;
}

void JoystickController_29_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !canMove || !startedDraging || !joystickDrag) return;
  currentDragPos = position - startDragPos;
  int way = 0;
  // Sideways is tested before up and down, so with a range of 50 a slanting drag of 60 across and
  // 80 up is a push to the right. Exactly 50 is not yet a push.
  if (currentDragPos.x > dragRange) {
    way = kRight;
  } else if (currentDragPos.x < -dragRange) {
    way = kLeft;
  } else if (currentDragPos.y > dragRange) {
    way = kUp;
  } else if (currentDragPos.y < -dragRange) {
    way = kDown;
  }
  if (way != 0) MovePiece(way, position);
}

void JoystickController_29_2::MovePiece(int index, Vec3 pos) {
  startDragPos = pos;
  canMove = false;
  // One touch gives one push: even when the stick is back at rest, a finger still held down does
  // nothing more.
  startedDraging = false;
  directionSprites[0]->SetEnabled(false);
  directionSprites[index]->SetEnabled(true);
  Puzzle::React("slideJoystick");
  if (index == finalCombination[counter]) {
    ++counter;
  } else if (index == kRight && counter == 4) {
    // On the route 3, 1, 2, 3, 4, a push right after four matches makes the run end in 3, 1, which
    // is how the route begins, so two pushes still count. The 4 and the 2 fit that route only.
    counter = 2;
  } else {
    // A wrong push may itself begin a new run: after 3 and 1, another 3 leaves the count at 1,
    // while a 4 brings it to 0.
    counter = index == finalCombination.front() ? 1 : 0;
  }
  ShowCount(static_cast<size_t>(counter));
  // Tested after `ShowCount`, so the last lamp is lit when the puzzle ends.
  if (counter == std::ssize(finalCombination)) Finish();
  // Also set after the finishing push, so that the stick springs back then too.
  CallAfter("DisableAllDirections", kBackToRestSeconds, &JoystickController_29_2::DisableAllDirections);
}

void JoystickController_29_2::DisableAllDirections() {
  for (size_t way = 1; way < directionSprites.size(); ++way) directionSprites[way]->SetEnabled(false);
  directionSprites[0]->SetEnabled(true);
  canMove = true;
}

void JoystickController_29_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  UnblockAnimation("press");
  // `Holding` needs this reference, so a press that ended without a push cannot turn into one
  // later.
  joystickDrag = nullptr;
}

void JoystickController_29_2::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void JoystickController_29_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The lamps are lit directly, as a skip leaves `counter` where it was.
  ShowCount(countSprites.size());
  Finish();
}
