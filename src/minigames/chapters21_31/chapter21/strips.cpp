/*
 * Moves each tapped strip on to the next of seven heights and ends the game when every strip has
 * its target index. The controller picks the strip at the press and moves it at the release; the
 * strip then glides by itself. Completion goes by the indices, which change at once, so Finish may
 * run while the last strip is still gliding. A separate small component pulses an object's scale.
 */
#include "minigames/chapters21_31/chapter21/strips.h"

#include "engine/assets/describe.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/cycle.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kHeights = 7;
}  // namespace

REGISTER_CLASS(SingleStrip_21_1, Component);
REGISTER_CLASS(StripController_21_1, MiniGameInputController);
REGISTER_CLASS(StripsBounce_21_1, Component);

void SingleStrip_21_1::Describe(ClassInfo<SingleStrip_21_1>& info) {
  info.Field("finishIndex", &SingleStrip_21_1::finishIndex)
      .Field("currentIndex", &SingleStrip_21_1::currentIndex)
      .Field("moveTime", &SingleStrip_21_1::moveTime)
      .Field("stripController", &SingleStrip_21_1::stripController);
}

void SingleStrip_21_1::OnStart() { myCollider = object->Get<Collider>(); }

// Takes the new index before the glide, so a strip at 2 counts as at 3 from the tap on. A tap in
// mid-glide stops the old glide, and the new one starts from where the strip is now. Only the
// height changes; x and z are kept.
void SingleStrip_21_1::MovePlace(const std::vector<float>& yPositions) {
  currentIndex = Cycle::Next(currentIndex, kHeights);
  tempCor.Stop();
  Puzzle::React("movePiece");
  const Vec3 at = object->Position();
  tempCor = Run(MovePlace({at.x, yPositions[currentIndex], at.z}, moveTime));
}

Routine SingleStrip_21_1::MovePlace(Vec3 targetPosition, float time) {
  stripController->BlockAnimation("movePlace");
  ZoomZoneController::instance->DisableCloseZoomZoneForDuration(time);
  co_await Moves::CappedGlide(object, targetPosition, time);
  if (myCollider) myCollider->SetEnabled(true);
  tempCor = {};
  stripController->UnblockAnimation("movePlace");
}

void StripController_21_1::Describe(ClassInfo<StripController_21_1>& info) {
  info.Field("strips", &StripController_21_1::strips)
      .Field("yPositions", &StripController_21_1::yPositions)
      .Field("normalObj", &StripController_21_1::normalObj)
      .Field("skipObj", &StripController_21_1::skipObj)
      .Field("canClick", &StripController_21_1::canClick);
}

void StripController_21_1::Validate() {
  // MovePlace indexes the heights without a check, so there must be one for each index from 0 to
  // 6. Further ones are never used.
  if (yPositions.size() < kHeights) throw ContentError("the strips need seven heights");
  for (const auto& strip : strips) {
    if (strip->finishIndex < 0 || strip->finishIndex >= kHeights || strip->currentIndex < 0 ||
        strip->currentIndex >= kHeights)
      throw ContentError("a strip's heights are numbered 0 to 6");
  }
  // Completion is tested only after a move, so strips that began solved would first have to be
  // moved away and brought round again.
  if (GameCompleted()) throw ContentError("the strips must not start solved");
}

void StripController_21_1::OnStart() {
  // Scales the list in place, so it must run once, before the first strip moves.
  for (float& y : yPositions) y *= Puzzle::Fit();
}

void StripController_21_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  singleStrip = hit.Get<SingleStrip_21_1>();
  if (singleStrip) BlockAnimation("press");
}

void StripController_21_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Comes before the checks below, so that the block taken at the press is lifted even when no
  // strip moves.
  UnblockAnimation("press");
  if (!canClick || !singleStrip || !isClick) return;
  singleStrip->MovePlace(yPositions);
  if (GameCompleted()) Finish();
}

bool StripController_21_1::GameCompleted() const {
  return Cycle::AllOnTarget(strips, &SingleStrip_21_1::currentIndex, &SingleStrip_21_1::finishIndex);
}

void StripController_21_1::Finish() {
  // Stops further taps, so no strip can be moved off its target after the end.
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void StripController_21_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  if (normalObj) normalObj->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
}

void StripsBounce_21_1::Describe(ClassInfo<StripsBounce_21_1>& info) {
  info.Field("scaleFactor", &StripsBounce_21_1::scaleFactor).Field("time", &StripsBounce_21_1::time);
  info.Operation("Bounce", &StripsBounce_21_1::Bounce);
}

void StripsBounce_21_1::Bounce() { Run(Pulse()); }

Routine StripsBounce_21_1::Pulse() {
  // The second chase waits for the first. The pulse ends at scale 1 whatever the object began
  // with, so it suits objects that rest at that scale.
  co_await Moves::ChaseScale(object, scaleFactor, time);
  co_await Moves::ChaseScale(object, Vec3(1), time);
}
