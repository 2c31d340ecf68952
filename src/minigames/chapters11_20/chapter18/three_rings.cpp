/*
 * Turns the ring under the finger and judges the dial at each release. A press starts both the
 * turn and its sound from the ring's present state, holding feeds them in step, and the release
 * silences the sound before the rings are measured. Solving and skipping both end in Finish, which
 * sets the rings upright.
 */
#include "minigames/chapters11_20/chapter18/three_rings.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
/// The loop is as loud as half the degrees of one step's turn.
constexpr float kDegreesPerVolume = 2;
}  // namespace

REGISTER_CLASS(PrsteniRotate_18_2, Component);
REGISTER_CLASS(PrsteniController_18_2, MiniGameInputController);

PrsteniController_18_2::PrsteniController_18_2() : loop(SoundItem::Desert_10_5_Loop_Line, kDegreesPerVolume) {}

void PrsteniController_18_2::Describe(ClassInfo<PrsteniController_18_2>& info) {
  info.Field("rings", &PrsteniController_18_2::rings).Field("completeRange", &PrsteniController_18_2::completeRange);
}

void PrsteniController_18_2::Validate() {
  if (rings.empty()) throw ContentError("it takes a ring or more");
}

void PrsteniController_18_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempRotateRing = hit.Get<PrsteniRotate_18_2>();
  if (!tempRotateRing) return;
  turn.Begin(tempRotateRing->object, position);
  loop.Begin(tempRotateRing->object->Rotation());
  BlockAnimation("press");
}

void PrsteniController_18_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempRotateRing) return;
  turn.Follow(position);
  loop.Follow(tempRotateRing->object->Rotation());
}

void PrsteniController_18_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Comes before the guard, so the loop also falls silent when the game was finished by a skip
  // while a ring was held.
  loop.Silence();
  if (finished || !std::exchange(tempRotateRing, nullptr)) return;
  CheckFinish();
  UnblockAnimation("press");
}

void PrsteniController_18_2::CheckFinish() {
  float sum = 0;
  // Absolute values keep opposite turns from cancelling out: 40 and -40 count as 80, not 0. With
  // the default range of 7, turns of 3, -2 and 1 add up to 6 and solve it, while 3, 3 and 3 make 9
  // and do not.
  for (const auto ring : rings) sum += std::abs(AngleDelta(ring->object->Angle(), 0));
  if (sum > completeRange) return;
  ReportCompleted();
  Finish();
}

void PrsteniController_18_2::Finish() {
  // Takes away the few degrees that the range let through.
  for (const auto ring : rings) ring->object->SetAngle(0);
  Log::Info("<color=green>Finished!</color>");
  finished = true;
  Puzzle::Finish();
}

void PrsteniController_18_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
