// Level 23.4: numbered stones on a board of spots that lie a step apart on the diagonals. A diagonal drag slides the
// stone under the finger one step that way onto a free spot; every spot that asks for a number holding it wins.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Trigger_23_4;

class Piece_23_4 final : public Component {
 public:
  static void Describe(ClassInfo<Piece_23_4>& info);
  void OnStart() override;

  /// One step in a direction, 0 down right, 1 down left, 2 up left, 3 up right, if a free spot lies there; else none.
  Vec3 MovePiece(int directionID);
  void numberOfTimesItCanMove(Vec3 direction);

  int pieceIndex = 0;
  /// World units along each axis.
  float stepSize = 0.915f;
  int counter = 1;
};

class Trigger_23_4 final : public Component {
 public:
  static void Describe(ClassInfo<Trigger_23_4>& info);
  /// Whether a stone lies over the spot; notes which, and whether it is the one asked for.
  bool SomethingOver();

  Ref<SceneObject> otherObj;
  bool correct = false;
  /// The number asked for; -1 for none.
  int slotIndex = -1;
};

class CircleMGController_23_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<CircleMGController_23_4>& info);
  void Validate() override;
  void OnStart() override { CheckTriggers(); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void CheckTriggers();
  void MovePiece(int direction);
  Routine MovePieceCor(Ref<Piece_23_4> piece, Vec3 target);
  bool GameCompleted() const;
  void Finish();

  std::vector<Ref<Trigger_23_4>> allTriggers;
  Ref<SceneObject> normalObj;
  Ref<SceneObject> skipObj;
  Ref<Piece_23_4> tempSlidingPiece;
  Vec3 startDragPos{0};
  Vec3 currentDragPos{0};
  /// Screen units along both axes for a step.
  float dragRange = 30;
  bool pieceDraging = false;
  Vec3 lastMousePos{0};
  bool finished = false;
  float lerpValue = 0;
  /// Seconds a step.
  float time = 0.06f;
  RoutineHandle tempCor;
};
