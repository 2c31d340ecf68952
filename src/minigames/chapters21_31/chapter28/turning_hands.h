// Level 28.1: hands round one centre, as on a gauge. Once the gauge is wound, its main hand sweeps round by itself; a
// tap on any hand sends it once round the face. The gauge is set in the moment when every hand's tip lies on its own
// arc.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Collider;

class Hand_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<Hand_28_1>& info);
  void Validate() override;
  void OnStart() override;
  void OnEnable() override;

  /// The steady clockwise turn of the main hand, for one frame.
  void Rotate();
  Routine SmoothRotate();
  void DoAFullCircle();

  /// While its stick touches an arc.
  bool InPlace = false;
  float timeNeededToRotate = 2;
  float mainHandRotationSpeed = 60;
  Ref<Collider> myCollider;

 private:
  /// A turn cut short by closing: where it would have ended.
  bool turning = false;
  float endAngle = 0;
};

class HandStick_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<HandStick_28_1>& info);
  void Validate() override;
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  Ref<Hand_28_1> myHand;
};

/// An arc where a hand's stick is in place.
class HandTrigger_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<HandTrigger_28_1>& info);
};

class HandController_28_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<HandController_28_1>& info);
  void Validate() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void FixCev() { fixedCev = true; }
  bool GameCompleted() const;
  void Finish();

 private:
  std::vector<Ref<Hand_28_1>> hands;
  Ref<Hand_28_1> currentHand;
  bool canClick = true;
  bool fixedCev = false;
};
