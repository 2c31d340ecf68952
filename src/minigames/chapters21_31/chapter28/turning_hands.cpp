/*
 * Two kinds of turning drive this puzzle: the controller sweeps `hands[0]` a little in each frame,
 * and a tap starts a routine that takes the tapped hand once round. The sticks' trigger events
 * keep each hand's `InPlace` flag, and the controller only reads those flags, once a frame, so the
 * puzzle ends in the first frame that finds all of them set together. Until `FixCev` has been
 * called there is neither sweep nor check, though taps already turn hands.
 */
#include "minigames/chapters21_31/chapter28/turning_hands.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(Hand_28_1, Component);
REGISTER_CLASS(HandStick_28_1, Component);
REGISTER_CLASS(HandTrigger_28_1, Component);
REGISTER_CLASS(HandController_28_1, MiniGameInputController);

void Hand_28_1::Describe(ClassInfo<Hand_28_1>& info) {
  info.Field("InPlace", &Hand_28_1::InPlace)
      .Field("timeNeededToRotate", &Hand_28_1::timeNeededToRotate)
      .Field("mainHandRotationSpeed", &Hand_28_1::mainHandRotationSpeed);
  info.Operation("DoAFullCircle", &Hand_28_1::DoAFullCircle);
}

void Hand_28_1::Validate() {
  if (!Get<Collider>()) throw ContentError("a hand needs a collider to be pressed by");
  if (timeNeededToRotate <= 0) throw ContentError("a hand goes round in some time");
}

void Hand_28_1::OnStart() { myCollider = Get<Collider>(); }

void Hand_28_1::OnEnable() {
  // Hidden, its stick left its arc unheard; if it lies on one now, it meets it afresh.
  InPlace = false;
  // Hidden in the middle of a turn, whose routine ended with it: it stands where the turn would have left it, and can
  // be pressed again.
  if (!std::exchange(turning, false)) return;
  // `endAngle` was stored when the turn began, so it holds here although the routine never reached
  // its own last lines.
  object->SetAngle(endAngle);
  myCollider->SetEnabled(true);
}

// The speed is in degrees per second and the minus makes it clockwise: at 60, a frame of 0.02 s
// turns the hand by -1.2 degrees, and a full round takes six seconds.
void Hand_28_1::Rotate() { object->Turn(-mainHandRotationSpeed * static_cast<float>(Clock::Delta())); }

void Hand_28_1::DoAFullCircle() { Run(SmoothRotate()); }

Routine Hand_28_1::SmoothRotate() {
  // With the collider off, a second tap cannot start another routine, which would take an angle in
  // mid-turn for its `endAngle`.
  myCollider->SetEnabled(false);
  turning = true;
  endAngle = object->Angle();
  co_await Moves::TurnBy(object, -360, Timing::TimeFirst(timeNeededToRotate));
  // A full circle ends where it began, so the stored angle is set outright and rounding cannot add
  // up over many taps.
  object->SetAngle(endAngle);
  turning = false;
  myCollider->SetEnabled(true);
}

void HandStick_28_1::Describe(ClassInfo<HandStick_28_1>&) {}

void HandStick_28_1::Validate() {
  const Ref<Collider> collider = Get<Collider>();
  if (!collider || !collider->isTrigger) throw ContentError("a hand's stick is a trigger collider");
}

void HandStick_28_1::OnStart() {
  // The search begins at the stick's own object and climbs to the nearest hand, so a stick may sit
  // at any depth below it.
  for (Ref<SceneObject> at = object; at && !myHand; at = at->Parent()) myHand = at->Get<Hand_28_1>();
  if (!myHand) Log::Error("the stick {} belongs to no hand", object->name);
}

void HandStick_28_1::OnTriggerEnter(Ref<Collider> other) {
  // Only arcs carry `HandTrigger_28_1`; other colliders, such as those of the hands themselves,
  // leave the flag alone.
  if (myHand && other->Get<HandTrigger_28_1>()) myHand->InPlace = true;
}

void HandStick_28_1::OnTriggerExit(Ref<Collider> other) {
  if (myHand && other->Get<HandTrigger_28_1>()) myHand->InPlace = false;
}

void HandTrigger_28_1::Describe(ClassInfo<HandTrigger_28_1>&) {}

void HandController_28_1::Describe(ClassInfo<HandController_28_1>& info) {
  info.Field("hands", &HandController_28_1::hands)
      .Field("canClick", &HandController_28_1::canClick)
      .Field("fixedCev", &HandController_28_1::fixedCev);
  info.Operation("FixCev", &HandController_28_1::FixCev);
}

void HandController_28_1::Validate() {
  // `OnFrame` uses `hands[0]` unchecked, and `GameCompleted` would be true for an empty list.
  if (hands.empty()) throw ContentError("the gauge needs its hands, the main one first");
}

void HandController_28_1::OnFrame() {
  if (!canClick || !fixedCev) return;
  hands[0]->Rotate();
  if (GameCompleted()) Finish();
}

void HandController_28_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentHand = hit.Get<Hand_28_1>();
  if (!currentHand) return;
  Puzzle::Simulate("handTurn");
  currentHand->DoAFullCircle();
}

bool HandController_28_1::GameCompleted() const {
  return std::ranges::all_of(hands, [](Ref<Hand_28_1> hand) { return hand->InPlace; });
}

void HandController_28_1::Finish() {
  // This one flag ends the sweep, the taps and the check in `OnFrame`, so `Finish` is not called
  // again from there.
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void HandController_28_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
