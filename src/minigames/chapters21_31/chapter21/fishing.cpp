/*
 * Runs the rod as a small state machine driven by taps and by a clock that counts only while
 * rodInWater is set. The first tap runs CastRod, later ones PullRod; both switch the collider off
 * while their animation plays. OnFrame keeps pullReady and the shown bite in step, and PullRod
 * reads pullReady to choose between boot and empty hook.
 */
#include "minigames/chapters21_31/chapter21/fishing.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kCastSeconds = 3;
}  // namespace

REGISTER_CLASS(FishingController_21_3, ClickableObject);

void FishingController_21_3::Describe(ClassInfo<FishingController_21_3>& info) {
  info.Field("rodInWater", &FishingController_21_3::rodInWater)
      .Field("pullReady", &FishingController_21_3::pullReady)
      .Field("firstCastDone", &FishingController_21_3::firstCastDone)
      .Field("timeRange", &FishingController_21_3::timeRange)
      .Field("timer", &FishingController_21_3::timer)
      .Field("bite", &FishingController_21_3::bite);
  info.Operation("Pull", &FishingController_21_3::Pull);
}

void FishingController_21_3::OnStart() {
  ClickableObject::OnStart();
  myCollider = object->Get<Collider>();
}

void FishingController_21_3::OnFrame() {
  if (!rodInWater) return;
  timer += static_cast<float>(Clock::Delta());
  pullReady = timeRange.x <= timer && timer <= timeRange.y;
  // With the range 2 to 3, a timer of 3.01 has just made pullReady false; the count then starts
  // over, and the next window opens 2 seconds later.
  if (timer > timeRange.y) timer = 0;
  if (bite && bite->IsActiveSelf() != pullReady) bite->SetActive(pullReady);
}

void FishingController_21_3::InteractableClicked(Vec3 mousePos) {
  ClickableObject::InteractableClicked(mousePos);
  Run(firstCastDone ? PullRod() : CastRod());
}

void FishingController_21_3::Pull() {
  // Past this check the first cast is done, since CastRod sets both flags together, so the click
  // below goes to PullRod.
  if (!rodInWater) return;
  pullReady = true;
  InteractableClicked(object->Position());
}

Routine FishingController_21_3::CastRod() {
  myCollider->SetEnabled(false);
  Puzzle::React("start_fishing");
  co_await Seconds(kCastSeconds);
  Puzzle::React("fishing_idle");
  rodInWater = true;
  timer = 0;
  firstCastDone = true;
  myCollider->SetEnabled(true);
}

Routine FishingController_21_3::PullRod() {
  myCollider->SetEnabled(false);
  // Also stops OnFrame, so pullReady keeps the value it had at the tap.
  rodInWater = false;
  if (bite) bite->SetActive(false);
  if (pullReady) {
    Puzzle::React("fishing_shoe");
    co_await Seconds(waitCommonTime);
    Puzzle::React("shoe_idle");
    // Leaves the collider off and the rod out of the water: the boot is landed once.
    co_return;
  }
  Puzzle::React("fishing_empty");
  co_await Seconds(waitCommonTime);
  Puzzle::React("fishing_idle");
  rodInWater = true;
  timer = 0;
  myCollider->SetEnabled(true);
}
