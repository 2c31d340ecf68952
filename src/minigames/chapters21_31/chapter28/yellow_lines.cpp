/*
 * A stick is carried by the finger, tested where it is let go, and either settled in its holes or
 * sent back; the lamps are counted anew after each stick that settles. What counts for the lamps
 * is not where a stick is drawn but its `currentPos`, the hole of the left end, from which `step`
 * gives the right one. `tempLine` holds the stick from press to release, and `CheckDrop` and
 * `getPos` work on it, so they may be called only while it is set.
 */
#include "minigames/chapters21_31/chapter28/yellow_lines.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kHoleCount = 12;
constexpr int kLiftedOrder = 5, kLyingOrder = 4;
/// How near another stick an end may not come.
constexpr float kEndReach = 0.35f;
/// How exactly an end must sit in a hole.
constexpr float kHoleReach = 0.01f;
constexpr DragBox kBoard = DragBox::Within(6, 5);

// `%` keeps the sign in C++, hence the second round: -1 gives -1, then 11, and stays 11, while 14
// gives 2, then 14, and 2 again.
int Wrap(int hole) { return ((hole % kHoleCount) + kHoleCount) % kHoleCount; }
}  // namespace

REGISTER_CLASS(YellowLine_28_2, Component);
REGISTER_CLASS(YellowLinesController_28_2, MiniGameInputController);

void YellowLine_28_2::Describe(ClassInfo<YellowLine_28_2>& info) {
  info.Field("ID", &YellowLine_28_2::ID)
      .Field("leftDot", &YellowLine_28_2::leftDot)
      .Field("rightDot", &YellowLine_28_2::rightDot)
      .Field("step", &YellowLine_28_2::step)
      .Field("currentPos", &YellowLine_28_2::currentPos);
  info.Operation("SetSpriteOrder", &YellowLine_28_2::SetSpriteOrder);
}

void YellowLine_28_2::Validate() {
  if (!leftDot || !rightDot) throw ContentError("a yellow stick needs its leftDot and rightDot");
  if (currentPos < 0 || currentPos >= kHoleCount) throw ContentError("a yellow stick starts in a hole from 0 to 11");
}

void YellowLine_28_2::OnStart() { sr = Get<Renderer>(); }

void YellowLine_28_2::SetSpriteOrder(int index) {
  if (sr) sr->order = index;
}

int YellowLine_28_2::LeftHole() const { return Wrap(currentPos); }
// The holes form a ring: a left end in hole 10 with a step of 5 has its right end in hole 3.
int YellowLine_28_2::RightHole() const { return Wrap(currentPos + step); }

void YellowLinesController_28_2::ruckePos::Describe(ClassInfo<ruckePos>& info) {
  info.Field("positions", &ruckePos::positions);
}

void YellowLinesController_28_2::Describe(ClassInfo<YellowLinesController_28_2>& info) {
  info.Field("allLines", &YellowLinesController_28_2::allLines)
      .Field("holes", &YellowLinesController_28_2::holes)
      .Field("lights", &YellowLinesController_28_2::lights)
      .Field("RuckePositions", &YellowLinesController_28_2::RuckePositions)
      .Field("mask", &YellowLinesController_28_2::mask)
      .Field("lineMask", &YellowLinesController_28_2::lineMask)
      .Field("skipObj", &YellowLinesController_28_2::skipObj)
      .Field("normalObj", &YellowLinesController_28_2::normalObj)
      .Field("finished", &YellowLinesController_28_2::finished);
  info.Operation("ReturnToStart", &YellowLinesController_28_2::ReturnToStart);
}

void YellowLinesController_28_2::Validate() {
  // A hole and its lamp share one index, and `CheckLights` compares hole numbers with lamp numbers
  // directly.
  if (holes.size() != kHoleCount || lights.size() != kHoleCount) {
    throw ContentError(
        fmt::format("the board has twelve holes and a lamp for each, not {} and {}", holes.size(), lights.size()));
  }
  if (allLines.empty()) throw ContentError("the board needs its yellow sticks");
  for (const Ref<YellowLine_28_2> line : allLines) {
    // The range test must stand first, since the row is then looked up by that same `ID`.
    if (line->ID < 0 || line->ID >= std::ssize(RuckePositions) ||
        RuckePositions[line->ID].positions.size() != kHoleCount) {
      throw ContentError("each yellow stick needs its place for each of the twelve holes");
    }
  }
  if (!skipObj || !normalObj) throw ContentError("the board needs normalObj and, drawn solved, skipObj");
}

// Sets the lamps for the starting places; a board that starts with all twelve lit finishes at
// once.
void YellowLinesController_28_2::OnStart() { CheckLights(); }

void YellowLinesController_28_2::CheckLights() {
  bool allLit = true;
  for (int i = 0; i < std::ssize(lights); ++i) {
    int count = 0;
    for (const Ref<YellowLine_28_2> line : allLines) {
      if (line->LeftHole() == i || line->RightHole() == i) ++count;
      // Two ends already make the lamp dark, so further sticks cannot change the result.
      if (count > 1) break;
    }
    // With one stick in holes 0 and 5 and another in 5 and 8, lamps 0 and 8 are lit and 5 is dark.
    // As a stick fills two holes at most, lighting all twelve takes at least six sticks.
    lights[i]->SetActive(count == 1);
    allLit = allLit && count == 1;
  }
  if (allLit) Finish();
}

void YellowLinesController_28_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  dragStartPosition = position;
  tempLine = hit.Get<YellowLine_28_2>();
  if (!tempLine) return;
  // Kept before the drag moves anything, as the place that `ReturnToStart` goes back to.
  tempStartPosition = tempLine->object->Position();
  drag.Begin(tempLine->object, position);
  tempLine->SetSpriteOrder(kLiftedOrder);
  Puzzle::React("yellowLinePress");
  BlockAnimation("press");
}

void YellowLinesController_28_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempLine) return;
  // The limit is taken against the controller's own object, not against the place where the stick
  // was picked up.
  clampedPostion = kBoard.Limit(drag.Target(position), object->Position());
  tempLine->object->SetPosition(clampedPostion);
}

void YellowLinesController_28_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempLine) return;
  UnblockAnimation("press");
  tempLine->SetSpriteOrder(kLyingOrder);
  Puzzle::React("yellowLineRelease");
  if (CheckDrop()) {
    // Only a settled stick changes its hole, so after a refused drop the lamps are still right and
    // need no new count.
    CheckLights();
  } else {
    ReturnToStart();
  }
  // Cleared last, because both the drop test and the return need the stick.
  tempLine = nullptr;
}

bool YellowLinesController_28_2::CheckDrop() {
  const Vec2 left = tempLine->leftDot->Position(), right = tempLine->rightDot->Position();
  // The dragged stick lies on `lineMask` itself and is among the hits, so one hit means a free
  // line and a second one means another stick. The two tests of the ends count in the same way.
  if (Physics::CastLine(left, right, lineMask).size() > 1) return false;
  if (Physics::AllInCircle(left, kEndReach, lineMask).size() > 1) return false;
  if (Physics::AllInCircle(right, kEndReach, lineMask).size() > 1) return false;
  // The right end only has to be in some hole; which one is never looked up, because `RightHole`
  // reckons it from the left end and `step`.
  if (Physics::AllInCircle(right, kHoleReach, mask).empty()) return false;
  const auto leftHoles = Physics::AllInCircle(left, kHoleReach, mask);
  if (leftHoles.empty()) return false;
  // Comes after every test because `getPos` also writes the stick's new hole. The stick takes x
  // and y from the place laid out for that hole, which removes the small error of the drop, and
  // keeps its own z.
  tempLine->object->SetPosition(WithZ(Vec2(getPos(leftHoles.front()->object)), tempLine->object->Position().z));
  return true;
}

int YellowLinesController_28_2::getIndex(Ref<SceneObject> hole) const {
  const auto found = std::ranges::find(holes, hole);
  return found == holes.end() ? 0 : static_cast<int>(found - holes.begin());
}

Vec3 YellowLinesController_28_2::getPos(Ref<SceneObject> hole) {
  // Besides finding the place, this moves the stick to the hole as far as the lamps are concerned,
  // so a call for a drop that is then refused would leave them wrong.
  tempLine->currentPos = getIndex(hole);
  return RuckePositions.at(tempLine->ID).positions.at(tempLine->currentPos)->Position();
}

void YellowLinesController_28_2::ReturnToStart() {
  // `currentPos` needs no undoing, since a refused drop never reached `getPos`.
  if (tempLine) tempLine->object->SetPosition(tempStartPosition);
}

void YellowLinesController_28_2::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void YellowLinesController_28_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The sticks and lamps are not moved; the solved drawing simply takes the place of the whole
  // board.
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}
