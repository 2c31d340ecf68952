#include "minigames/chapters21_31/chapter26/flare_gun.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/interactables/interactable_object_events.h"

namespace {
constexpr float kTargetSpeed = 3;
constexpr double kReloadSeconds = 0.8;
/// The window, in world x, where a shot hits; both ends miss.
constexpr float kWindowFrom = -9.5f, kWindowTo = -8.2f;
}  // namespace

REGISTER_CLASS(FlareGun_26_4, InteractableObject);

void FlareGun_26_4::Describe(ClassInfo<FlareGun_26_4>& info) {
  info.Field("target", &FlareGun_26_4::target)
      .Field("leftSide", &FlareGun_26_4::leftSide)
      .Field("rightSide", &FlareGun_26_4::rightSide)
      .Field("yValue", &FlareGun_26_4::yValue)
      .Field("aimRandomPos", &FlareGun_26_4::aimRandomPos)
      .Field("finished", &FlareGun_26_4::finished)
      .Field("reloading", &FlareGun_26_4::reloading)
      .Operation("Selected", &FlareGun_26_4::Selected)
      .Operation("Deselected", &FlareGun_26_4::Deselected);
}

void FlareGun_26_4::Validate() {
  if (!target) throw ContentError("the flare gun needs its target");
  if (leftSide.x > leftSide.y || rightSide.x > rightSide.y || yValue.x > yValue.y)
    throw ContentError("each band of the target gives its minimum first");
}

void FlareGun_26_4::OnStart() {
  GetNewPos();
  flareGunCol = Get<BoxCollider>();
}

void FlareGun_26_4::GetNewPos() {
  const float x =
      aimRandomPos.x >= leftSide.y ? Rng().Range(leftSide.x, leftSide.y) : Rng().Range(rightSide.x, rightSide.y);
  aimRandomPos = Vec3(x, Rng().Range(yValue.x, yValue.y), 0);
}

void FlareGun_26_4::OnFrame() {
  if (reloading || finished) return;
  target->SetPosition(MoveTowards(target->Position(), aimRandomPos, kTargetSpeed * static_cast<float>(Clock::Delta())));
  const Vec3 left = target->Position() - aimRandomPos;
  if (glm::dot(left, left) < 1e-10f) GetNewPos();
}

void FlareGun_26_4::MouseDown(Vec3 position) {
  InteractableObject::MouseDown(position);
  if (finished || reloading) return;
  reloading = true;
  Puzzle::React("ShootFlareGun");
  CallAfter("Reload", kReloadSeconds, [this] { Reload(); });
  const Vec3 at = target->Position();
  Log::Info("{} {} {}", at.x, at.y, at.z);
  if (at.x > kWindowFrom && at.x < kWindowTo) Finish();
}

void FlareGun_26_4::Finish() {
  finished = true;
  if (flareGunCol) flareGunCol->SetEnabled(false);
  InteractableObjectEvents::instance->completeMinigame.Raise(Ref<InteractableObject>(this));
  Puzzle::React("ExitFlareGun");
  target->SetActive(false);
}

void FlareGun_26_4::Selected() {
  if (finished) return;
  if (flareGunCol) flareGunCol->SetEnabled(true);
  target->SetActive(true);
  reloading = false;
  Puzzle::React("EnterFlareGun");
}

void FlareGun_26_4::Deselected() {
  if (finished) return;
  if (flareGunCol) flareGunCol->SetEnabled(false);
  Puzzle::React("ExitFlareGun");
  target->SetActive(false);
}
