// Three flowers that spit seeds at whichever branch is dabbed with honey. The level decides what a hit means.
#pragma once

#include "engine/core/component.h"

/// The flowers aim at its second child.
class BranchController9_2 : public Component {
 public:
  static void Describe(ClassInfo<BranchController9_2>& info);

  void FakeGreen();
  void FakeBlue();
  void FakeRed();
  void CorrectRed() { FakeRed(); }

 private:
  void StartDab(const char* routineName, const char* animation);
  Routine Dab(const char* animation);

  /// The honey stick, a skeleton.
  Ref<SceneObject> objectToInstantiate;
};

class ShootController9_2 : public Component {
 public:
  static void Describe(ClassInfo<ShootController9_2>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }

  void FlowersActive() { flowersEnabled = true; }
  void ShootAt(Vec3 target);
  void ReturnToIdle();

  static inline Instance<ShootController9_2> instance;

 private:
  /// The muzzles for low targets, for high ones, and for those far to the right.
  std::vector<Ref<SceneObject>> startPositions;
  Ref<SceneObject> bullet;
  bool flowersEnabled = false;
};

class Bullet9_2 : public Component {
 public:
  static void Describe(ClassInfo<Bullet9_2>& info);
  void OnFrame() override;

  /// Waits for the flower to draw breath, then flies an arc that is pulled towards `control`.
  void Shoot(Vec3 start, Vec3 target, Vec3 control);

 private:
  static Vec3 CalculatePosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
  void StartMoving();
  void DestroySelf() { object->DestroyNow(); }

  Vec3 startPosition{0}, targetPosition{0}, controlPosition{0};
  bool move = false;
  /// Flights a second.
  float speed = 1;
  float currentTime = 0;
};
