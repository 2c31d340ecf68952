// Level 25.2: numbered sticks to be laid over the slots of their numbers. Each slot feels the stick that lies over it;
// after every third move the board is looked at, and unless every slot holds its own stick, all go back to the start.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class CircleCollider;
class PolygonCollider;
class Sprite;

class Stick_25_2 final : public Component {
 public:
  static void Describe(ClassInfo<Stick_25_2>& info);
  void Validate() override;
  void OnStart() override;

  void ResetPosition();
  bool Set() const;
  Ref<Sprite> Look() const { return look; }

  int ID = 0;
  Ref<SceneObject> startPos;

 private:
  Ref<Sprite> look;
  Ref<PolygonCollider> polyCollider;
};

class Slot_25_2 final : public Component {
 public:
  static void Describe(ClassInfo<Slot_25_2>& info);
  void OnStart() override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  bool Correct() const { return stick && stick->ID == ID; }

  /// The number of the stick that belongs here.
  int ID = 0;
  Ref<CircleCollider> myCollider;
  Ref<Stick_25_2> stick;
};

class PuzzleController_25_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController_25_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Draws that stick above all others.
  void SetSpriteOrder(Ref<Stick_25_2> setOnTopStick);
  bool GameCompleted() const;
  void Finish();
  void ResetGame();

 private:
  /// Lowest drawn first.
  std::vector<Ref<Stick_25_2>> sticks;
  std::vector<Ref<Slot_25_2>> slots;
  Ref<Stick_25_2> currentStick;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPosition{0};
  /// The width and height of the box, about the middle of the board, in which the sticks are dragged.
  Vec2 clampBounds{10, 9};
  int moves = 0;
  bool canClick = true;
};
