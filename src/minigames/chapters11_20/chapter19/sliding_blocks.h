// Level 19.3: blocks on a board of cells, slid a cell at a time by dragging, until the main block stands on the target.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/probe_grid.h"

class SlidingPuzzleTrigger_19_3 final : public Component {
 public:
  static void Describe(ClassInfo<SlidingPuzzleTrigger_19_3>& info);
  /// Finds the block over the cell, if any, and keeps it in `otherObj`.
  bool somethingOver();

  Ref<SceneObject> otherObj;
};

class SlidingPuzzlePiece_19_3 final : public Component {
 public:
  static void Describe(ClassInfo<SlidingPuzzlePiece_19_3>& info);
  void OnStart() override;
  /// The step that the block may take that way (0 right, 1 left, 2 up, 3 down): a cell, or nothing.
  Vec3 MovePiece(int directionID);
  void numberOfTimesItCanMove(Vec3 dir);

  bool mainPiece = false;
  /// The centres of the cells that it covers: its children.
  std::vector<Ref<SceneObject>> triggerPoints;
  float distance = 0.898f;
  int counter = 0;
};

class SlidingPuzzle_19_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<SlidingPuzzle_19_3>& info);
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

  /// Every cell; the first is the target.
  std::vector<Ref<SlidingPuzzleTrigger_19_3>> allTriggers;
  Held<SlidingPuzzlePiece_19_3> tempSlidingPiece;
  Ref<SceneObject> originalPuzzlePieces;
  /// The blocks drawn in their solved places, shown by a skip.
  Ref<SceneObject> skipPuzzlePieces;
  float dragRange = 30;
  ProbeGrid::StepDrag drag;
  bool pieceDraging = false;
  Vec3 lastMousePos{0};
  bool finished = false;
  float time = 0.06f;
};
