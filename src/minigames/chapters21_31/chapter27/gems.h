// Level 27.1: gems pressed in a fixed order. Each right press lights the next mark of a row; a wrong press puts every
// mark out and the order starts over.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Sprite;

class Element_27_1 final : public Component {
 public:
  static void Describe(ClassInfo<Element_27_1>& info);

  /// The gem's number.
  int ID = 0;
};

class PuzzleController_27_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController_27_1>& info);
  void Validate() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void Finish();

 private:
  /// A gem gives a little under the finger.
  Routine Bounce(Ref<SceneObject> gem);

  Ref<Element_27_1> currentElement;
  Color tintedColor{1, 1, 1, 1};
  /// The marks, one for each entry of the order, lit in turn.
  std::vector<Ref<Sprite>> gemSprites;
  /// The gem numbers in the order of their presses.
  std::vector<int> order = {0, 1, 2, 3, 4, 5, 6};
  int elementCount = 0;
  bool canClick = true;
  Ref<SceneObject> bouncing;
};
