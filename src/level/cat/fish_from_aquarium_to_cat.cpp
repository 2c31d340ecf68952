/*
 * Flies an object from its start point to the target each time it is enabled, shrinking it on the
 * way. Close to the target it has the cat play the matching catch, once per flight, and on arrival
 * it hides the object, which leaves it ready to be enabled again.
 */
#include "level/cat/fish_from_aquarium_to_cat.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "level/cat/cat_controller.h"

REGISTER_CLASS(FishFromAquariumToCat, Component);

namespace {

constexpr float kCatchDistance = 0.3f;
constexpr float kArrivalDistance = 0.05f;
constexpr float kEndScale = 0.4f;
constexpr float kShrinkPerSecond = 3;

}  // namespace

void FishFromAquariumToCat::Describe(ClassInfo<FishFromAquariumToCat>& info) {
  info.Field("isFish", &FishFromAquariumToCat::isFish)
      .Field("targetTransform", &FishFromAquariumToCat::targetTransform)
      .Field("initialPosition", &FishFromAquariumToCat::initialPosition)
      .Field("initPositionIsGood", &FishFromAquariumToCat::initPositionIsGood)
      .Field("canvasCamera", &FishFromAquariumToCat::canvasCamera)
      .Field("mainCamera", &FishFromAquariumToCat::mainCamera)
      .Field("speed", &FishFromAquariumToCat::speed);
}

void FishFromAquariumToCat::OnEnable() {
  didCallAnim = false;
  object->SetLocalScale(1);
  object->SetPosition(StartPoint());
}

Vec3 FishFromAquariumToCat::StartPoint() const {
  const Vec3 start = initialPosition->Position();
  if (initPositionIsGood) return start;
  // Goes through screen coordinates, the one space that both cameras share, and keeps the object's
  // own depth.
  return WithZ(mainCamera->ScreenToWorld(canvasCamera->WorldToScreen(start)), object->Position().z);
}

void FishFromAquariumToCat::OnFrame() {
  const Vec3 target = targetTransform->Position();
  object->SetPosition(MoveTowards(object->Position(), target, speed * Clock::Delta()));
  object->SetLocalScale(MoveTowards(object->LocalScale(), Vec3(kEndScale), kShrinkPerSecond * Clock::Delta()));

  const float distance = Distance(object->Position(), target);
  // The distance must be tested first: the exchange sets the flag whenever it runs, so in the
  // other order the first frame would use up the catch.
  if (distance < kCatchDistance && !std::exchange(didCallAnim, true)) {
    isFish ? CatController::instance->FishCatch1() : CatController::instance->MouseCatch();
  }
  if (distance < kArrivalDistance) object->SetActive(false);
}
