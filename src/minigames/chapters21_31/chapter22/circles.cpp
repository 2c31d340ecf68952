/*
 * Moves discs along linked slots and turns them by quarters, then tests whether each is in place
 * and upright. Pressed takes hold of a disc, and Released decides between a turn and a move. Both
 * run as routines on the disc and call CheckFinish on the controller when they end. Slot states
 * and occupiedSlot change before the glide starts, and they are what later moves go by.
 */
#include "minigames/chapters21_31/chapter22/circles.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kTurnSeconds = 0.12f, kMoveSeconds = 0.15f;
}  // namespace

REGISTER_CLASS(MG_22_5_Slot, Component);
REGISTER_CLASS(MG_22_5_Circle, Component);
REGISTER_CLASS(MG_22_5, MiniGameInputController);

void MG_22_5_Slot::Describe(ClassInfo<MG_22_5_Slot>& info) {
  info.Field("connectedSlots", &MG_22_5_Slot::connectedSlots).Field("state", &MG_22_5_Slot::state);
}

Ref<MG_22_5_Slot> MG_22_5_Slot::GetAvaliableSlot() const {
  const auto free = std::ranges::find(connectedSlots, SlotState::Avaliable, &MG_22_5_Slot::state);
  return free == connectedSlots.end() ? nullptr : *free;
}

void MG_22_5_Circle::Describe(ClassInfo<MG_22_5_Circle>& info) {
  info.Field("occupiedSlot", &MG_22_5_Circle::occupiedSlot)
      .Field("winSlot", &MG_22_5_Circle::winSlot)
      .Field("MGController", &MG_22_5_Circle::MGController);
}

void MG_22_5_Circle::ChangePosition() {
  const Ref<MG_22_5_Slot> next = occupiedSlot->GetAvaliableSlot();
  if (moving || !next) return;
  // The old slot is freed before occupiedSlot is overwritten, as it could not be reached
  // afterwards. The new one is taken before the glide, so that no other disc picks it meanwhile.
  occupiedSlot->state = SlotState::Avaliable;
  occupiedSlot = next;
  occupiedSlot->state = SlotState::Occupied;
  Puzzle::React("movePiece");
  Run(MovePiece(next->object->Position()));
}

Routine MG_22_5_Circle::MovePiece(Vec3 goToPos) {
  MGController->BlockAnimation("movePiece");
  moving = true;
  co_await Moves::To(object, goToPos, kMoveSeconds);
  // The flag is cleared and the block lifted before CheckFinish, which may end the game.
  moving = false;
  MGController->UnblockAnimation("movePiece");
  MGController->CheckFinish();
}

bool MG_22_5_Circle::checkIfValid() const {
  // The exact comparison with 0 works because rotatePiece sets the exact angle after its turn.
  return occupiedSlot && occupiedSlot == winSlot && WrapAngle(object->Angle()) == 0;
}

void MG_22_5::Describe(ClassInfo<MG_22_5>& info) {
  info.Field("circles", &MG_22_5::circles).Field("normalObj", &MG_22_5::normalObj).Field("skipObj", &MG_22_5::skipObj);
}

void MG_22_5::Validate() {
  for (const Ref<MG_22_5_Circle> circle : circles) {
    // A disc in a slot marked free would let another disc move in on top of it.
    if (!circle->occupiedSlot || !circle->winSlot || circle->occupiedSlot->state != SlotState::Occupied) {
      throw ContentError("each disc starts in an occupied slot and has a slot of its own to reach");
    }
  }
}

void MG_22_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempCircle.Take(hit, *this);
}

void MG_22_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempCircle) return;
  if (!isClick) {
    tempCircle->ChangePosition();
  } else if (!rotating) {
    const float angle = WrapAngle(tempCircle->object->Angle()) + 90;
    // A full circle is stored as 0, which checkIfValid looks for: 180 gives 270, and 270 gives
    // 360, so 0.
    tempCircle->Run(rotatePiece(tempCircle, angle >= 360 ? 0 : angle));
  }
  UnblockAnimation("press");
  tempCircle.LetGo();
}

Routine MG_22_5::rotatePiece(Ref<MG_22_5_Circle> circle, float angle) {
  BlockAnimation("rotatePiece");
  Puzzle::React("rotatePiece");
  rotating = true;
  co_await Moves::TurnTo(circle->object, angle, kTurnSeconds);
  circle->object->SetAngle(angle);
  rotating = false;
  UnblockAnimation("rotatePiece");
  CheckFinish();
}

void MG_22_5::CheckFinish() {
  if (std::ranges::all_of(circles, &MG_22_5_Circle::checkIfValid)) Finish();
}

void MG_22_5::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish();
}

// The discs stay where they are; the skipped look comes from swapping the two objects.
void MG_22_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  normalObj->SetActive(false);
  skipObj->SetActive(true);
}
