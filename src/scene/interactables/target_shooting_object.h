// TargetShootingObject: a catapult or cannon. Turning aims it, and letting go shoots.
#pragma once

#include <optional>

#include "engine/assets/actions.h"
#include "scene/interactables/simple_rotatable_object.h"

/// It tests no hits itself: a missile's own colliders do, and one that reaches its aim has missed.
class TargetShootingObject : public SimpleRotatableObject {
 public:
  static void Describe(ClassInfo<TargetShootingObject>& info);
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void MouseDown(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

  void InstantiateProjectile();
  void FireEvent() { fired.Raise(); }

 private:
  struct ShootingSystem {
    bool IsClose() const;

    Ref<SceneObject> ammoObject;
    Vec3 targetPosition;
  };

  Ref<SceneObject> objectToShoot;
  /// The point aimed at.
  Ref<SceneObject> anchor;
  Ref<SceneObject> ammoHolder;
  /// In units a second.
  float speed = 12;
  float delayBetweenTwoShots = 0, instantiateDelay = 0, fireEventDelay = 0;
  Actions targetingStarted, fired;

  std::vector<ShootingSystem> ammoObjects;
  std::optional<Vec3> startingPosition;
  Vec3 startingAngles{0};
  double timeOfLastShot = 0;
  int missileCound = 0;
};
