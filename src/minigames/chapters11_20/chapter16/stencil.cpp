/*
 * Lets a finger drag a paper stencil within a box and, when it is dropped close enough to its
 * mark, snaps it there and ends the puzzle. The paper can be moved from the start, but a drop
 * counts only once `isReady` is set, by the data or by the `SetIsReady` operation. A skip lays the
 * stencil on its mark without that condition.
 */
#include "minigames/chapters11_20/chapter16/stencil.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kReach = 0.4f;
constexpr DragBox kBox = DragBox::Within(6, 5);
}  // namespace

REGISTER_CLASS(PapirKalup_16_4, Component);
REGISTER_CLASS(PapirBrojeviController_16_4, MiniGameInputController);

void PapirBrojeviController_16_4::Describe(ClassInfo<PapirBrojeviController_16_4>& info) {
  info.Field("finalKalup", &PapirBrojeviController_16_4::finalKalup)
      .Field("finalPos", &PapirBrojeviController_16_4::finalPos)
      .Field("isReady", &PapirBrojeviController_16_4::isReady)
      .Operation("SetIsReady", &PapirBrojeviController_16_4::SetIsReady);
}

void PapirBrojeviController_16_4::Validate() {
  if (!finalKalup || !finalPos) throw ContentError("it needs the stencil and the mark of its place");
  // The release measures between the two local positions and `Finish` copies one to the other;
  // under different parents the same numbers would mean different points.
  if (finalKalup->object->Parent() != finalPos->Parent()) {
    throw ContentError("the stencil and the mark of its place are compared in one parent's space");
  }
}

void PapirBrojeviController_16_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempPapirKalup = hit.Get<PapirKalup_16_4>();
  if (!tempPapirKalup) return;
  drag.Begin(tempPapirKalup->object, position);
  BlockAnimation("press");
  Puzzle::React("papirPress");
}

void PapirBrojeviController_16_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempPapirKalup) drag.Follow(position, kBox, object->Position());
}

void PapirBrojeviController_16_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempPapirKalup) return;
  Puzzle::React("papirRelease");
  // The limit itself is outside: a drop 0.3 away is taken, one at exactly 0.4 is not. A refused
  // paper stays where it was dropped and can be picked up again.
  if (isReady && Distance2D(tempPapirKalup->object->LocalPosition(), finalPos->LocalPosition()) < kReach) {
    Finish();
    ReportCompleted();
  }
  UnblockAnimation("press");
}

void PapirBrojeviController_16_4::Finish() {
  finished = true;
  finalKalup->object->SetLocalPosition(finalPos->LocalPosition());
  Puzzle::Finish();
}

void PapirBrojeviController_16_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
