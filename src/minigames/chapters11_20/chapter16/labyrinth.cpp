/*
 * Turns one of two rings under a finger and, at every release that held a ring, compares the two
 * rotations; once they agree, the outer ring is snapped to the inner one and its solved mark
 * shows. The press chooses the ring and keeps it in `tempTragSoliKrug`, which the drag and the
 * release then rely on. A skip goes straight to the same ending.
 */
#include "minigames/chapters11_20/chapter16/labyrinth.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kTolerance = 5;
}  // namespace

REGISTER_CLASS(TragSoliKrug_16_2, Component);
REGISTER_CLASS(TragSoliController_16_2, MiniGameInputController);

void TragSoliController_16_2::Describe(ClassInfo<TragSoliController_16_2>& info) {
  info.Field("rings", &TragSoliController_16_2::rings);
}

void TragSoliController_16_2::Validate() {
  if (rings.size() != 2) throw ContentError("it takes an outer and an inner ring");
  if (rings[0]->object->ChildCount() == 0) throw ContentError("the outer ring's first child is its solved mark");
}

void TragSoliController_16_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempTragSoliKrug = hit.Get<TragSoliKrug_16_2>();
  if (!tempTragSoliKrug) return;
  turn.Begin(tempTragSoliKrug->object, position);
  Puzzle::React(tempTragSoliKrug == rings[0] ? "SpoljasnjiLavirint" : "UnutrasnjiLavirint");
  BlockAnimation("press");
}

void TragSoliController_16_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempTragSoliKrug) turn.Follow(position);
}

void TragSoliController_16_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempTragSoliKrug) return;
  CheckFinished();
  UnblockAnimation("press");
}

void TragSoliController_16_2::CheckFinished() {
  // Only the difference counts, so the rings may meet at any common rotation: 40 against 44
  // degrees passes, 40 against 46 does not.
  if (std::abs(AngleDelta(rings[0]->object->Angle(), rings[1]->object->Angle())) > kTolerance) return;
  ReportCompleted();
  Finish();
}

void TragSoliController_16_2::Finish() {
  Puzzle::React("gameDone");
  // Takes up the last few degrees that the tolerance let through. After a skip the gap can be of
  // any size.
  rings[0]->object->SetAngle(rings[1]->object->Angle());
  rings[0]->object->Child(0)->SetActive(true);
  finished = true;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void TragSoliController_16_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
