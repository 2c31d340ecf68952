// Level 21.1: frogs on a board of cells, each carrying a ball. A drag moves a frog one cell at a time, into cells that
// are free; a ball that comes to rest over a free hole drops into it, and the board is done when every hole holds one.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/probe_grid.h"
#include "minigames/framework/mechanics/sliding_grid.h"
#include "minigames/framework/mini_game_input_controller.h"

class SlidingFrogPuzzle_21_1;

class BoardHole_21_1 final : public Component {
 public:
  static void Describe(ClassInfo<BoardHole_21_1>& info);
  bool full = false;
};

class SlidingFrogPiece_21_1;

/// A cell of the board: `somethingOver` finds the frog that covers it.
class SlidingFrogTrigger_21_1 final : public GridCell<SlidingFrogPiece_21_1> {
 public:
  SlidingFrogTrigger_21_1() : GridCell(LayerMask::Hittable()) {}
};

class FrogBall_21_1 final : public Component {
 public:
  static void Describe(ClassInfo<FrogBall_21_1>& info);
  void CheckForHole();
  void FallIntoHole();
  void UpdateSortingLayers();
  void ReturnFromHole();

  float myRadius = 0.4f;
  Ref<BoardHole_21_1> myHole;
  bool dropped = false;
  Ref<SlidingFrogPuzzle_21_1> frogController;
};

/// A frog, or the restart button.
class SlidingFrogPiece_21_1 final : public Component {
 public:
  static void Describe(ClassInfo<SlidingFrogPiece_21_1>& info);
  void OnStart() override;

  /// The way of one step in that direction if it is free, else zero.
  Vec3 MovePiece(int directionID);
  void numberOfTimesItCanMove(Vec3 dir);
  void RestartPiece();
  void DisableCol();

  bool restartButton = false;
  /// At the middle of each cell that the frog covers.
  std::vector<Ref<SceneObject>> triggerPoints;
  Ref<FrogBall_21_1> myBall;
  Ref<SceneObject> ballSlot;
  float horizontalStep = 1.81148f;
  float verticalStep = 1.56492f;

 private:
  Ref<Collider> col;
  Vec3 startPos{0};
  int counter = 1;
};

class SlidingFrogPuzzle_21_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<SlidingFrogPuzzle_21_1>& info);
  void Validate() override;
  void OnStart() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckTriggers();
  void MovePiece(int index);
  void RestartGame();
  bool GameCompleted() const;
  void Finish();
  void CheckFinish();

  LayerMask layerMask;

 private:
  Routine MovePieceCor(Vec3 pos);

  std::vector<Ref<SlidingFrogTrigger_21_1>> allTriggers;
  std::vector<Ref<BoardHole_21_1>> holes;
  std::vector<Ref<SlidingFrogPiece_21_1>> allFrogs;
  Ref<SlidingFrogPiece_21_1> tempSlidingPiece;
  Ref<SceneObject> normalObj, skipObj;
  /// Screen units that the finger goes for one step.
  float dragRange = 30;
  ProbeGrid::StepDrag drag{30};
  bool pieceDraging = false;
  Vec3 lastMousePos{0};
  bool finished = false;
  float time = 0.06f;
  RoutineHandle tempCor;
  /// Where the running move lands, should the close-up be closed before it has.
  Ref<SceneObject> moving;
  Vec3 movingTo{0};
};
