// Level 27.5: coloured lamps lit one by one. When as many are lit as the order is long, they either match it and the
// puzzle is solved, or after a moment every lamp goes out and the attempt starts over.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Collider;

class Color_27_5 final : public Component {
 public:
  static void Describe(ClassInfo<Color_27_5>& info);
  void Validate() override;
  void OnStart() override;

  /// Lit: its first child shown and its collider off, so that it cannot be lit twice.
  void Switch(bool state);

  /// The colour's number.
  int ID = 0;

 private:
  Ref<SceneObject> child;
  Ref<Collider> myCollider;
};

class ColorController_27_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ColorController_27_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool GameCompleted() const;
  void RestartGame();
  void Finish();

 private:
  std::vector<Ref<Color_27_5>> allColorObjects;
  Ref<Color_27_5> currentColorObject;
  /// The colour numbers in the order to light.
  std::vector<int> order = {0, 3, 6, 1, 7};
  /// Lit in this attempt, in order.
  std::vector<Ref<Color_27_5>> currentColors;
  int elementCount = 0;
  bool canClick = true;
  /// The lamps in play, and the solved picture that a skip shows in their place.
  Ref<SceneObject> normalObj, skipObj;
};
