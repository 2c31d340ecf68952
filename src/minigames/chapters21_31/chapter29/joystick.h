// Level 29.2: a joystick pushed one way at each touch, right, left, up or down. It shows the push for a moment and
// springs back; a run of pushes in the set order opens it. The lamps of the cabinet's window light one for each push of
// the run matched so far.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Renderer;

/// Marks the stick that takes the pushes.
class JoystickDrag_29_2 final : public Component {};

class JoystickController_29_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<JoystickController_29_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// One push: 1 right, 2 left, 3 up, 4 down.
  void MovePiece(int index, Vec3 pos);
  void DisableAllDirections();
  void Finish();
  /// Lights the first `lit` lamps of the window.
  void ShowCount(size_t lit);

 private:
  /// The stick at rest, then pushed right, left, up and down.
  std::vector<Ref<Renderer>> directionSprites;
  /// The window's lamps, one for each push of the route; as many are lit as pushes are matched.
  std::vector<Ref<Renderer>> countSprites;
  Ref<JoystickDrag_29_2> joystickDrag;
  std::vector<int> finalCombination = {3, 1, 2, 3, 4};
  Vec3 startDragPos{0};
  Vec3 currentDragPos{0};
  int counter = 0;
  /// How far, in pixels, the finger goes for a push.
  float dragRange = 50;
  bool finished = false;
  /// Off from a push until the stick is back at rest.
  bool canMove = true;
  /// A press on the stick that has not pushed yet.
  bool startedDraging = false;
};
