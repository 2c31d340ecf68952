/*
 * Works a telephone dial: a hole is pressed, dragged clockwise to the stopper and let go, and the
 * dial runs home. Holding adds up in turned how far the disc has gone, the hole marks itself
 * InPlace on meeting the stopper, and Released compares its ID with the next number of order.
 * SmoothRotate then undoes the turn and frees the dial for the next number. canClick is off during
 * the run home and stays off once the last number is in.
 */
#include "minigames/chapters21_31/chapter28/rotary_phone.h"

#include <cmath>

#include "engine/assets/describe.h"
#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr double kFinishAfter = 1.5;
// Degrees a frame, not a second: a turn of 92 takes 18 steps of 5 and a last one of 2.
constexpr float kHomeSpeed = 5;
/// Held from the last number until the call goes through, so that the close-up stays open for it.
constexpr const char* kFinishing = "Finish";
}  // namespace

REGISTER_CLASS(Slot_28_1, Component);
REGISTER_CLASS(Stopper_28_1, Component);
REGISTER_CLASS(RotationController_28_1, MiniGameInputController);

void Slot_28_1::Describe(ClassInfo<Slot_28_1>& info) {
  info.Field("ID", &Slot_28_1::ID).Field("InPlace", &Slot_28_1::InPlace).Field("controller", &Slot_28_1::controller);
}

void Slot_28_1::Validate() {
  const Ref<Collider> collider = Get<Collider>();
  if (!collider || !collider->isTrigger) throw ContentError("a dial's hole is a trigger collider");
  if (!controller) throw ContentError("a dial's hole names its controller");
}

// Other holes may pass the stopper as the disc turns, so only the one being dialled counts. On the
// way home CurrentSlotID is -1, which keeps the holes from being marked again.
void Slot_28_1::OnTriggerEnter(Ref<Collider> other) {
  if (other->Get<Stopper_28_1>() && controller->CurrentSlotID == ID) InPlace = true;
}

void Stopper_28_1::Describe(ClassInfo<Stopper_28_1>&) {}

void RotationController_28_1::Describe(ClassInfo<RotationController_28_1>& info) {
  info.Field("order", &RotationController_28_1::order)
      .Field("count", &RotationController_28_1::count)
      .Field("dialDisc", &RotationController_28_1::dialDisc)
      .Field("rotationSpeed", &RotationController_28_1::rotationSpeed)
      .Field("deltaRotation", &RotationController_28_1::deltaRotation)
      .Field("CurrentSlotID", &RotationController_28_1::CurrentSlotID)
      .Field("canClick", &RotationController_28_1::canClick);
}

void RotationController_28_1::Validate() {
  if (order.size() != 3) throw ContentError("the call has three numbers");
  if (!dialDisc) throw ContentError("the phone needs its dialDisc");
  if (rotationSpeed <= 0) throw ContentError("the dial turns some degrees at a time");
}

// Kept so that SmoothRotate can put the disc back exactly after its many small steps.
void RotationController_28_1::OnStart() { startEulerAngles = dialDisc->Angles(); }

// The direction from the first point to the second in degrees: from (0, 0) to (0, 2) it is 90.
// Points that all but coincide have no direction and give 0.
float RotationController_28_1::GetAngleBetweenPoints(Vec2 position1, Vec2 position2) {
  const Vec2 way = position2 - position1;
  if (way.x * way.x + way.y * way.y < 1e-30f) return 0;
  return WrapAngle(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

float RotationController_28_1::FingerAngle(Vec3 screenPosition) const {
  return GetAngleBetweenPoints(Vec2(object->Position()), Vec2(Puzzle::ToWorld(screenPosition)));
}

void RotationController_28_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentSlot = hit.Get<Slot_28_1>();
  if (!currentSlot) return;
  // Held, the dial keeps the close-up open: the release that a close would force must not turn it there.
  BlockAnimation("press");
  Puzzle::React("pressPhone");
  deltaRotation = 0;
  CurrentSlotID = currentSlot->ID;
  // Starts from where the finger went down, so the first Holding measures just the movement since
  // the press.
  previousRotation = FingerAngle(position);
}

void RotationController_28_1::Holding(Vec3 position) {
  if (!canClick) return;
  MiniGameInputController::Holding(position);
  // Once the hole has met the stopper the dial turns no further, however far the finger goes on.
  if (!currentSlot || currentSlot->InPlace) return;
  currentRotation = FingerAngle(position);
  const float d = Ratchet::ClockwiseStep(previousRotation, currentRotation, rotationSpeed);
  deltaRotation = d;
  // Updated even when the disc doesn't turn, so moving the finger back and then forward again
  // turns the dial from there on.
  previousRotation = currentRotation;
  if (d <= 0) return;
  dialDisc->Turn(-d);
  // Must match what the disc was turned, as SmoothRotate turns back by this sum.
  turned += d;
}

void RotationController_28_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!canClick || !currentSlot) return;
  Puzzle::React("releasePhone");
  // A hole let go short of the stopper counts as no number: the dial goes home and count stays.
  if (currentSlot->InPlace) {
    if (currentSlot->ID == order[count]) {
      if (++count == std::ssize(order)) {
        canClick = false;
        BlockAnimation(kFinishing);
        CallAfter(kFinishing, kFinishAfter, [this] {
          UnblockAnimation(kFinishing);
          Finish();
        });
      }
    } else {
      // A wrong number starts the call afresh and isn't itself tried as the first: for 1, 2, 3,
      // dialling 1 and then 1 again leaves count at 0.
      count = 0;
    }
  }
  Run(SmoothRotate(kHomeSpeed));
}

Routine RotationController_28_1::SmoothRotate(float speed) {
  BlockAnimation("SmoothRotate");
  CurrentSlotID = -1;
  canClick = false;
  while (turned > 1e-5f) {
    // The smaller of the two keeps the last step from overshooting home.
    const float step = std::min(speed, turned);
    dialDisc->Turn(step);
    turned -= step;
    co_await NextFrame();
  }
  turned = 0;
  dialDisc->SetAngles(startEulerAngles);
  // Cleared before the slot is forgotten, or the same hole would refuse to turn the next time it
  // is dialled.
  currentSlot->InPlace = false;
  currentSlot = nullptr;
  // After the last number the dial stays locked while the delayed Finish is pending.
  if (count < std::ssize(order)) canClick = true;
  UnblockAnimation("SmoothRotate");
}

void RotationController_28_1::Finish() {
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void RotationController_28_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // A skip may come in the 1.5 s after the last number. The waiting call is cancelled so that it
  // doesn't finish a second time, and the block it would have lifted is lifted here.
  if (IsCallPending(kFinishing)) {
    CancelCall(kFinishing);
    UnblockAnimation(kFinishing);
  }
  Finish();
}
