// Level 12.4: a handle that slides along a curved slot and swings the red and white flags as far as it has gone.
#pragma once

#include "engine/assets/actions.h"
#include "minigames/framework/mini_game_input_controller.h"

/// Marks the collider that a drag of the handle starts on.
class ZastaviceClickObject_12_4 final : public Component {
 public:
  static void Describe(ClassInfo<ZastaviceClickObject_12_4>&) {}
};

class ZastaviceRotate_12_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ZastaviceRotate_12_4>& info);
  void OnStart() override;
  void OnEnable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;

  /// Samples the curve, and stands the handle on its middle sample.
  void ResetLinePoints();
  static Vec3 CalculatePosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
  /// The point of the segment from p1 to p2 that is nearest to p3.
  static Vec3 GetClosestPoint(Vec3 p1, Vec3 p2, Vec3 p3);

  bool IsDragged() const { return dragStarted; }
  float CurrentIndex() const { return currentI; }

 private:
  Vec3 mouseStartPosition{0};
  Vec3 objectStartPosition{0};
  Vec3 startPoint{0, 0, 0}, endPoint{-2, 2, 0}, startTangent{0, 0, 0}, endTangent{0, 0, 0};
  std::vector<Vec3> linePoints;
  int precision = 100;
  Ref<ZastaviceClickObject_12_4> tempClickObj;
  bool dragStarted = false;
  float maxAngle = 6.5f, minAngle = 0;
  Ref<SceneObject> rotateObj;
  float currentI = 0;
};

/// What the flags mean to the level: once they are let go at the angle of `targetAngle`, give or take `tolerance`,
/// `onPose` is raised. It sits on the mini-game object of their close-up.
class ZastavicePose_12_4 final : public Component {
 public:
  static void Describe(ClassInfo<ZastavicePose_12_4>& info);
  void OnFrame() override;

 private:
  Ref<ZastaviceRotate_12_4> handle;
  Ref<SceneObject> flags;
  float targetAngle = 0;
  float tolerance = 3;
  Actions onPose;
  bool raised = false;
};
