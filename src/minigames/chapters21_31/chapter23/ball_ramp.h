// Level 23.2: a ball rolls down a ramp past paddle wheels. Two buttons turn every wheel at once while one is held,
// each at its own speed, the first against the others; the ball has to reach the end mark.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Body;
class Sprite;

class Button_23_2 final : public Component {
 public:
  static void Describe(ClassInfo<Button_23_2>& info);
  /// Hides the raised part of the button while it is held down.
  void SetPress(bool pressed);

  /// Drawn while the button is up.
  Ref<Sprite> pressObj;
  bool left = false;
};

class PuzzleController_23_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController_23_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  void OnFrame() override;

  void Finish();

 private:
  /// Lets go of the held button: the turning loop falls silent and the button comes up.
  void LetGo();

  /// Degrees a second.
  float rotationSpeed = 70;
  /// The first turns against the others.
  std::vector<Ref<SceneObject>> movingObjects;
  Ref<Body> ball;
  /// Shares the ball's parent.
  Ref<SceneObject> endPos;
  Ref<Button_23_2> controlButton;
  bool canClick = true;
};
