// Level 30.1: crates and kegs on the cellar floor, each swiped a cell at a time, until the big keg stands on the hatch.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/probe_grid.h"

class TetrisTrigger_30_1 final : public Component {
 public:
  static void Describe(ClassInfo<TetrisTrigger_30_1>& info);
  /// Finds the piece over the cell, if any, and keeps it in `otherObj`.
  bool somethingOver();
  void SetLayerMask(LayerMask layers) { mask = layers; }

  Ref<SceneObject> otherObj;
  LayerMask mask;
};

class TetrisPiece_30_1 final : public Component {
 public:
  static void Describe(ClassInfo<TetrisPiece_30_1>& info);
  void OnStart() override;
  /// The step that the piece may take that way (0 right, 1 left, 2 up, 3 down): a cell, or nothing.
  Vec3 MovePiece(int directionID);
  void numberOfTimesItCanMove(Vec3 dir);
  void SetLayerMask(LayerMask layers) { mask = layers; }

  bool mainPiece = false;
  /// The centres of the cells that it covers: all of its children.
  std::vector<Ref<SceneObject>> triggerPoints;
  LayerMask mask;
  float distance = 0.82f;
  int counter = 0;
};

class TetrisController_30_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TetrisController_30_1>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckTriggers();
  void MovePiece(int index);
  void CheckFinish();
  void Finish();

 private:
  Routine MovePieceCor(Vec3 pos);

  /// Every cell; the first is the hatch that the main piece must cover.
  std::vector<Ref<TetrisTrigger_30_1>> allTriggers;
  std::vector<Ref<TetrisPiece_30_1>> allPieces;
  Held<TetrisPiece_30_1> tempSlidingPiece;
  /// Where the finger began the current swipe, and how far it has gone since.
  ProbeGrid::StepDrag startDragPos;
  LayerMask puzzleMask;
  float dragRange = 30;
  bool pieceDraging = false;
  Vec3 lastMousePos{0};
  bool finished = false;
  /// The floor as played, and the floor drawn solved, which a skip shows in its place.
  Ref<SceneObject> normalObj;
  Ref<SceneObject> skipObj;
};
