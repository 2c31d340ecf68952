/*
 * Adds shooting to a rotatable object: the press starts the aiming, the inherited drag turns it,
 * and the release schedules a missile and a fire event, each with its own delay. Missiles are
 * copies of `objectToShoot`, kept in `ammoObjects` and moved every frame towards the point their
 * shot was aimed at. Disabling hides those in flight, and enabling again restores the first
 * position and angles.
 */
#include "scene/interactables/target_shooting_object.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "scene/reactions/reaction_controller.h"

REGISTER_CLASS(TargetShootingObject, SimpleRotatableObject);

void TargetShootingObject::Describe(ClassInfo<TargetShootingObject>& info) {
  using Self = TargetShootingObject;
  info.Field("objectToShoot", &Self::objectToShoot)
      .Field("anchor", &Self::anchor)
      .Field("ammoHolder", &Self::ammoHolder)
      .Field("speed", &Self::speed)
      .Field("delayBetweenTwoShots", &Self::delayBetweenTwoShots)
      .Field("instantiateDelay", &Self::instantiateDelay)
      .Field("fireEventDelay", &Self::fireEventDelay)
      .Field("targetingStarted", &Self::targetingStarted)
      .Field("fired", &Self::fired);
  info.Operation("InstantiateProjectile", &Self::InstantiateProjectile).Operation("FireEvent", &Self::FireEvent);
}

void TargetShootingObject::OnEnable() {
  if (!ammoHolder) ammoHolder = Scene::Find("AmmoHolder");
  ammoObjects.clear();
  // The first enabling records the pose, and later ones return to it, undoing any aiming in
  // between.
  if (startingPosition) {
    object->SetPosition(*startingPosition);
    object->SetAngles(startingAngles);
  } else {
    startingPosition = object->Position();
    startingAngles = object->Angles();
  }
}

void TargetShootingObject::OnDisable() {
  // The list is emptied before the loop, since hiding a missile can run callbacks that change it.
  for (const ShootingSystem& shot : std::exchange(ammoObjects, {})) {
    if (shot.ammoObject) shot.ammoObject->SetActive(false);
  }
}

void TargetShootingObject::MouseDown(Vec3 mousePosition) {
  SimpleRotatableObject::MouseDown(mousePosition);
  targetingStarted.Raise();
  ReactionController::instance->hint.Raise("targetingStarted", CompletionType::Simulation);
}

void TargetShootingObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  // The wait is counted from when the last missile appeared, not from its release. With a delay of
  // 0.5 seconds, a release 0.2 seconds after that shoots nothing, though the hint below is still
  // raised.
  if (Clock::Real() - timeOfLastShot > delayBetweenTwoShots) {
    CallAfter("InstantiateProjectile", instantiateDelay, &TargetShootingObject::InstantiateProjectile);
    CallAfter("FireEvent", fireEventDelay, &TargetShootingObject::FireEvent);
  }
  ReactionController::instance->hint.Raise("targetingFinished", CompletionType::Simulation);
}

void TargetShootingObject::InstantiateProjectile() {
  timeOfLastShot = Clock::Real();
  // Position and angle are read now, after the delay, so the missile leaves from where the aim is
  // at this moment.
  const auto missile = objectToShoot->CopyAt(objectToShoot->Position(), objectToShoot->Angle());
  missile->name = fmt::format("newMissile_{}", ++missileCound);
  if (ammoHolder) missile->SetParent(ammoHolder);
  missile->SetActive(true);
  // The target is taken once, so turning the shooter later does not bend the flight.
  ammoObjects.push_back({missile, anchor->Position()});
}

void TargetShootingObject::OnFrame() {
  // An entry leaves the list here, once its missile no longer exists; landing only destroys the
  // missile.
  std::erase_if(ammoObjects, [](const ShootingSystem& shot) { return !shot.ammoObject; });
  // Hiding a missile runs content's callbacks, which may change the list.
  for (const ShootingSystem& shot : std::vector(ammoObjects)) {
    const Ref<SceneObject> missile = shot.ammoObject;
    missile->SetPosition(MoveTowards(missile->Position(), shot.targetPosition, speed * Clock::Delta()));
    if (!shot.IsClose()) continue;
    Log::Info("Miss");
    missile->SetActive(false);
    missile->Destroy();
  }
}

bool TargetShootingObject::ShootingSystem::IsClose() const {
  // A squared distance, which spares a root: 0.001 means about 0.03 units.
  constexpr float kSquaredReach = 0.001f;
  return SquaredLength(ammoObject->Position() - targetPosition) < kSquaredReach;
}
