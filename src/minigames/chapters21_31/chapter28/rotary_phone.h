// Level 28.1: a telephone's dial. A finger in a hole turns it clockwise, never back, until that hole meets the finger
// stop; let go, it runs home. Three numbers of the right call in a row put it through.
#pragma once

#include "minigames/framework/mechanics/dial.h"
#include "minigames/framework/mini_game_input_controller.h"

class RotationController_28_1;

class Slot_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<Slot_28_1>& info);
  void Validate() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  /// The hole's digit.
  int ID = 0;
  /// It met the finger stop while it was the one being dialled.
  bool InPlace = false;
  Ref<RotationController_28_1> controller;
};

/// The finger stop.
class Stopper_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<Stopper_28_1>& info);
};

class RotationController_28_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<RotationController_28_1>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Counterclockwise from the x axis, in 0..360; 0 for two points in one place.
  static float GetAngleBetweenPoints(Vec2 position1, Vec2 position2);
  void Finish();

  /// The hole being dialled; -1 while the dial runs home.
  int CurrentSlotID = 0;

 private:
  float FingerAngle(Vec3 screenPosition) const;
  /// Home by a fixed step in each frame.
  Routine SmoothRotate(float speed);

  std::vector<int> order = {4, 1, 7};
  int count = 0;
  Ref<SceneObject> dialDisc;
  float rotationSpeed = 0;
  float deltaRotation = 0;
  float previousRotation = 0;
  float currentRotation = 0;
  Ref<Slot_28_1> currentSlot;
  Vec3 startEulerAngles{0};
  bool canClick = true;
  /// How far the dial has been turned clockwise from home.
  float turned = 0;
};
