// Level 25.3: a lock of digit wheels. A press turns a wheel on by one digit; the lock opens as soon as every wheel
// shows its own digit.
#pragma once

#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/mini_game_input_controller.h"

class KeypadWheel_25_3 final : public CodeWheel {
 public:
  static void Describe(ClassInfo<KeypadWheel_25_3>& info);
  void Validate() override;
  void OnStart() override;
  void OnDisable() override;

  /// One digit on, with the disc turning to it.
  void ChangeState();
  void CheckFinish() { done = currentIndex == finishIndex; }

  bool done = false;
  float degreesPerSecond = 180;
  /// The turning disc, the wheel's first child.
  Ref<SceneObject> child;
  Ref<Collider> myCollider;

 private:
  Routine SmoothRotate();
  /// The disc as it stands when no turn is under way.
  void Land();

  float restAngle = 0;
  bool turning = false;
};

class Keypad_25_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Keypad_25_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool KeypadCompleted() const;
  void Finish();

 private:
  std::vector<Ref<KeypadWheel_25_3>> wheels;
  Ref<KeypadWheel_25_3> currentWheel;
  bool canClick = true;
};
