/*
 * Moves a target between random points in two bands, and judges each press by where the target is
 * at that moment. `reloading` and `finished` both stop the movement and the shots: a press sets
 * the first and a delayed call clears it, while a hit sets the second for good. `Selected` and
 * `Deselected` show and hide the target and switch the gun's collider, until a hit makes both do
 * nothing.
 */
#include "minigames/framework/mechanics/wandering_shot.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/interactables/interactable_object_events.h"

namespace {
/// In units a second.
constexpr float kTargetSpeed = 3;
// Compared with a squared distance, so the target has arrived within 0.00001 units.
constexpr float kArrived = 1e-10f;
}  // namespace

REGISTER_CLASS(WanderingShot, InteractableObject);

void WanderingShot::Describe(ClassInfo<WanderingShot>& info) {
  info.Field("target", &WanderingShot::target)
      .Field("leftSide", &WanderingShot::leftSide)
      .Field("rightSide", &WanderingShot::rightSide)
      .Field("yValue", &WanderingShot::yValue)
      .Field("aimRandomPos", &WanderingShot::aimRandomPos)
      .Field("finished", &WanderingShot::finished)
      .Field("reloading", &WanderingShot::reloading)
      .Operation("Selected", &WanderingShot::Selected)
      .Operation("Deselected", &WanderingShot::Deselected);
}

void WanderingShot::Validate() {
  if (!target) throw ContentError("the gun needs its target");
  if (leftSide.x > leftSide.y || rightSide.x > rightSide.y || yValue.x > yValue.y)
    throw ContentError("each band of the target gives its minimum first");
}

void WanderingShot::OnStart() {
  GetNewPos();
  flareGunCol = Get<BoxCollider>();
}

// After a point on the right the target heads left, and the other way round.
void WanderingShot::GetNewPos() {
  // The last point tells the side. With bands -5..-2 and 2..5, a last point at 3 is not below -2,
  // so the next lies in the left band; one at -4 sends the target right.
  const float x =
      aimRandomPos.x >= leftSide.y ? Rng().Range(leftSide.x, leftSide.y) : Rng().Range(rightSide.x, rightSide.y);
  aimRandomPos = Vec3(x, Rng().Range(yValue.x, yValue.y), 0);
}

void WanderingShot::OnFrame() {
  if (reloading || finished) return;
  target->SetPosition(MoveTowards(target->Position(), aimRandomPos, kTargetSpeed * static_cast<float>(Clock::Delta())));
  const Vec3 left = target->Position() - aimRandomPos;
  if (glm::dot(left, left) < kArrived) GetNewPos();
}

void WanderingShot::MouseDown(Vec3 position) {
  InteractableObject::MouseDown(position);
  if (finished || reloading) return;
  reloading = true;
  Puzzle::React(rules.shootReaction);
  // Scheduled before the hit is tested, so it follows a hit as well. There it only clears
  // `reloading`, and `finished` still keeps the gun from shooting.
  CallAfter("Reload", rules.reloadSeconds, [this] { Reload(); });
  const Vec3 at = target->Position();
  Log::Info("{} {} {}", at.x, at.y, at.z);
  if (at.x > rules.windowFrom && at.x < rules.windowTo) Finish();
}

void WanderingShot::Finish() {
  // Set before the event is raised, so a listener that calls `Selected` or `Deselected` gets an
  // immediate return, with no second reaction.
  finished = true;
  if (flareGunCol) flareGunCol->SetEnabled(false);
  InteractableObjectEvents::instance->completeMinigame.Raise(Ref<InteractableObject>(this));
  if (rules.exitsOnFinish) Puzzle::React(rules.exitReaction);
  target->SetActive(false);
}

void WanderingShot::Selected() {
  if (finished) return;
  if (flareGunCol) flareGunCol->SetEnabled(true);
  target->SetActive(true);
  // A gun taken up again is ready at once, even if its last reload had not run out.
  reloading = false;
  Puzzle::React(rules.enterReaction);
}

void WanderingShot::Deselected() {
  if (finished) return;
  if (flareGunCol) flareGunCol->SetEnabled(false);
  Puzzle::React(rules.exitReaction);
  target->SetActive(false);
}
