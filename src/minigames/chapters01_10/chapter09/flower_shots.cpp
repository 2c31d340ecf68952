/*
 * Plays a dab of honey on a branch and has a flower shoot a seed at it. The dab is a routine that
 * shows a copy of the stick, waits two seconds and then passes the place of the branch's second
 * child to ShootAt through the shared instance. ShootAt picks a muzzle and gives a copy of the
 * bullet its curve; the bullet then moves and destroys itself. Until FlowersActive has been
 * called, dabs still play but no seed follows.
 */
#include "minigames/chapters01_10/chapter09/flower_shots.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/skeletons/custom_spine_actions.h"
#include "ui/sound/sound_item.h"

namespace {

constexpr float kDabSeconds = 2, kStickFadesAfter = 1.8f, kStickFadeSpeed = 0.1f, kStickLingers = 0.5f;
constexpr float kBreathSeconds = 0.5f, kIdleAfter = 1.1f, kSeedLingers = 0.5f;

constexpr size_t kMuzzles = 3;
constexpr float kFarRight = 4, kHigh = -1;
/// The arc rises this far above its higher end, and by this share of the climb besides.
constexpr float kArcRise = 1, kArcRiseOfClimb = 0.3f;

int MuzzleFor(Vec3 target) {
  // Tested first, so far right wins over height: (5, 0) gives 2, while (0, 0) gives 1 and (0, -1)
  // gives 0.
  if (target.x > kFarRight) return 2;
  return target.y > kHigh ? 1 : 0;
}

}  // namespace

REGISTER_CLASS(BranchController9_2, Component);
REGISTER_CLASS(ShootController9_2, Component);
REGISTER_CLASS(Bullet9_2, Component);

void BranchController9_2::Describe(ClassInfo<BranchController9_2>& info) {
  using Self = BranchController9_2;
  info.Field("objectToInstantiate", &Self::objectToInstantiate);
  info.Operation("FakeGreen", &Self::FakeGreen)
      .Operation("FakeBlue", &Self::FakeBlue)
      .Operation("FakeRed", &Self::FakeRed)
      .Operation("CorrectRed", &Self::CorrectRed);
}

void BranchController9_2::FakeGreen() { StartDab("AnimateFakeGreen", "Stick_Honey_Action_2"); }
void BranchController9_2::FakeBlue() { StartDab("AnimateFakeBlue", "Stick_Honey_Action_3"); }
void BranchController9_2::FakeRed() { StartDab("AnimateFakeRed", "Stick_Honey_Action_1"); }

void BranchController9_2::StartDab(const char* routineName, const char* animation) {
  Log::Info("{}", routineName);
  Run(routineName, Dab(animation));
}

Routine BranchController9_2::Dab(const char* animation) {
  const Ref<SceneObject> stick = objectToInstantiate->CopyAt(object->Position());
  stick->SetActive(true);
  stick->Get<CustomSpineActions>()->PlayAnimation(animation);
  stick->Get<CustomSpineActions>()->FadeOutAnimation(kStickFadesAfter, kStickFadeSpeed, false);
  Puzzle::PlaySound(SoundItem::Stick_Honey_Action_1);
  co_await Seconds(kDabSeconds);
  // The place is read after the wait, so a branch that has moved meanwhile is aimed at where it is
  // now.
  ShootController9_2::instance->ShootAt(object->Child(1)->Position());
  co_await Seconds(kStickLingers);
  stick->DestroyNow();
}

void ShootController9_2::Describe(ClassInfo<ShootController9_2>& info) {
  info.Field("startPositions", &ShootController9_2::startPositions).Field("bullet", &ShootController9_2::bullet);
  info.Operation("FlowersActive", &ShootController9_2::FlowersActive);
}

void ShootController9_2::Validate() {
  // MuzzleFor returns 0 to 2, and ShootAt indexes the list with it unchecked.
  if (startPositions.size() != kMuzzles) throw ContentError("it takes three muzzles");
}

void ShootController9_2::ShootAt(Vec3 target) {
  if (!flowersEnabled) return;
  const int muzzle = MuzzleFor(target);
  const Vec3 start = startPositions[muzzle]->Position();
  Puzzle::React(fmt::format("Fire{}", muzzle));
  // The height of the control point, which pulls the arc up without being reached. From -2 to 3 it
  // is 3 + 1 + 0.3 * 5 = 5.5, and the seed passes 4.25 at half time.
  const float peak = std::max(start.y, target.y) + kArcRise + kArcRiseOfClimb * std::abs(start.y - target.y);
  bullet->CopyAt(start)->Get<Bullet9_2>()->Shoot(start, target, WithY((start + target) / 2.0f, peak));
  CallAfter("ReturnToIdle", kIdleAfter, &ShootController9_2::ReturnToIdle);
}

void ShootController9_2::ReturnToIdle() {
  ReactionController::instance->InvokeReaction("FlowerIdle", CompletionType::Simulation);
}

void Bullet9_2::Describe(ClassInfo<Bullet9_2>& info) { info.Field("speed", &Bullet9_2::speed); }

void Bullet9_2::Shoot(Vec3 start, Vec3 target, Vec3 control) {
  startPosition = start;
  targetPosition = target;
  controlPosition = control;
  CallAfter("StartMoving", kBreathSeconds, &Bullet9_2::StartMoving);
}

void Bullet9_2::StartMoving() {
  object->SetActive(true);
  move = true;
}

void Bullet9_2::OnFrame() {
  if (!move) return;
  // The seed is placed before the time moves on, so the curve starts at 0 and is not asked for
  // more than 1. The speed must be above 0, or the flight would not end.
  object->SetPosition(CalculatePosition(currentTime, startPosition, controlPosition, controlPosition, targetPosition));
  currentTime += Clock::Delta() * speed;
  if (currentTime <= 1) return;
  move = false;
  CallAfter("DestroySelf", kSeedLingers, &Bullet9_2::DestroySelf);
}

// A cubic Bezier curve. OnFrame passes one point for both inner controls, so at t = 0.5 that point
// has three quarters of the weight.
Vec3 Bullet9_2::CalculatePosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}
