// Level 23.5: two rings of eight slots, one inside the other, with stones in some of them. Two buttons turn the ring on
// the pivot a slot either way; a tap moves a stone across to the facing slot of the other ring when that one is free.
// Every finish spot holding its own stone, and the others empty, wins.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mini_game_input_controller.h"

class Collider;
class MinigameObject;
class Sprite;

class MovingPiece_23_5 final : public Component {
 public:
  static void Describe(ClassInfo<MovingPiece_23_5>& info);
  void MoveToSlot(Vec3 position) { object->SetPosition(position); }

  /// The slot of the other ring that faces it.
  int nextSlotIndex = 0;
  int mySlotIndex = 0;
  int ID = 0;
  bool inner = false;
};

class Slot_23_5 final : public Component {
 public:
  static void Describe(ClassInfo<Slot_23_5>& info);

  bool free = true;
  int correctID = 0;
};

class FinishSlots_23_5 final : public Component {
 public:
  static void Describe(ClassInfo<FinishSlots_23_5>& info);

  /// None for a spot that must stay empty.
  Ref<SceneObject> finalPiece;
};

class Button_23_5 final : public Component {
 public:
  static void Describe(ClassInfo<Button_23_5>& info);
  void OnStart() override;
  void SetButtonColor(Color color);

  /// Turns the pivot anticlockwise.
  bool left = false;

 private:
  Ref<Sprite> sr;
};

class StaticSlot_23_5 final : public Component {
 public:
  static void Describe(ClassInfo<StaticSlot_23_5>& info);

  int correctID = 0;
  int currentID = 0;
};

/// Notes whether a stone lies in it; only stones reach it.
class Checker_23_5 final : public Component {
 public:
  static void Describe(ClassInfo<Checker_23_5>& info);
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override { Occupied(other); }
  void OnTriggerStay(Ref<Collider> other) override { Occupied(other); }
  void OnTriggerExit(Ref<Collider> /*other*/) override { free = true; }

  bool free = true;

 private:
  void Occupied(Ref<Collider> other);

  Ref<Collider> myCollider;
};

class CirclesController_23_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<CirclesController_23_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void MovePiece(Ref<MovingPiece_23_5> piece);
  Routine SmoothRotate(float side);
  /// Comes a moment after a tap, perhaps with the close-up closed, so it is told its mini-game.
  void CheckFinish(Ref<MinigameObject> minigame);
  bool GameCompleted() const;
  void Finish(Ref<MinigameObject> minigame = {});

  /// Degrees that one press turns the pivot: the angle between two neighbouring slots.
  float degreesPerSecond = 90;
  Ref<SceneObject> pivot;
  Ref<Button_23_5> controlButton;
  Ref<MovingPiece_23_5> currentPiece;
  Ref<Button_23_5> buttonL;
  Ref<Button_23_5> buttonR;
  std::vector<Ref<Slot_23_5>> innerSlots;
  std::vector<Ref<Slot_23_5>> outerSlots;
  std::vector<Ref<MovingPiece_23_5>> innerPieces;
  std::vector<Ref<MovingPiece_23_5>> outerPieces;
  Ref<SceneObject> outerParent;
  Ref<SceneObject> innerParent;
  std::vector<Ref<FinishSlots_23_5>> finishSlots;
  Color pressColor{0.8f, 0.8f, 0.8f, 1};
  LayerMask puzzleMask;
  bool canClick = true;
  Ref<SceneObject> normalObj;
  Ref<SceneObject> skipObj;
  /// Two taps within the delay of the check must not finish twice.
  bool finished = false;
};
