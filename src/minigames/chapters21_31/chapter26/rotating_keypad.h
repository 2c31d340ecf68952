// Level 26.2: symbol buttons round a turning wheel, 30 degrees apart. A press sinks the button and turns the wheel to
// it, and adds its symbol; six symbols are checked, and a wrong code raises every button again after half a second.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class KeypadButton_26_2 final : public Component {
 public:
  static void Describe(ClassInfo<KeypadButton_26_2>& info);
  void Validate() override;
  void OnStart() override { myCollider = Get<Collider>(); }

  void Press();
  void Restart();

  int index = 0;
  std::string value;
  Ref<Collider> myCollider;
};

class RotatingKeypad_26_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<RotatingKeypad_26_2>& info);
  void Validate() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  static constexpr int kLength = 6;

 private:
  Routine SmoothRotate(int index);
  void UpdateCount();
  void RestartKeypad();
  void Finish();

  std::vector<Ref<KeypadButton_26_2>> buttons;
  float degreesPerSecond = 360;
  Ref<SceneObject> wheel;
  Ref<KeypadButton_26_2> currentButton;
  int currentIndex = 1;
  int count = 0;
  std::string finalValue = "M8R3B5";
  std::string currentValue;
  bool canClick = true;
  /// Where the wheel stands when no turn is under way.
  float restAngle = 0;
  bool turning = false;
};
