// A whole sliding-block board: cells, blocks that the finger slides a cell at a time for each range it goes, and the
// board that is won when the main block stands on the first cell. What lies where is probed (probe_grid.h). Each board
// derives its cell, its block and its controller from these, and gives its own reactions and reports; a board whose
// blocks move otherwise may take only the cell.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/value.h"
#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/probe_grid.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace SlidingGrid {
/// The radius of the probe at a cell for the block over it, and at a block's cell points for the cells ahead.
inline constexpr float kCellProbe = 0.15f;
inline constexpr float kPointProbe = 0.2f;
}  // namespace SlidingGrid

template <class Block>
class GridCell : public Component {
 public:
  /// Finds the block over the cell, if any, and keeps it in `otherObj`.
  bool somethingOver() {
    const Ref<Block> block = ProbeGrid::BlockAt<Block>(object->Position(), SlidingGrid::kCellProbe, mask);
    otherObj = block ? Ref<SceneObject>(block->object) : nullptr;
    return static_cast<bool>(block);
  }
  void SetLayerMask(LayerMask layers) { mask = layers; }

  Ref<SceneObject> otherObj;
  /// The layers on which the cell looks for its block.
  LayerMask mask;

 protected:
  explicit GridCell(LayerMask layers) : mask(layers) {}
};

template <class Cell>
class GridBlock : public Component {
 public:
  void OnStart() override {
    triggerPoints.clear();
    for (int i = 0; i < object->ChildCount(); ++i) triggerPoints.push_back(object->Child(i));
    distance *= Puzzle::Fit();
  }
  /// The step that the block may take that way (0 right, 1 left, 2 up, 3 down): a cell, or nothing.
  Vec3 MovePiece(int directionID) {
    const Vec3 direction = ProbeGrid::Step(directionID, distance);
    counter = 1;
    numberOfTimesItCanMove(direction);
    return direction * static_cast<float>(counter - 1);
  }
  void numberOfTimesItCanMove(Vec3 dir) {
    // A cell under another block bars the way; one under this block is its own to move into.
    const auto admits = [this](Ref<Cell> cell) {
      return !cell->somethingOver() || cell->otherObj == Ref<SceneObject>(object);
    };
    if (ProbeGrid::CanStep<Cell>(triggerPoints, dir * static_cast<float>(counter), SlidingGrid::kPointProbe, admits,
                                 mask))
      ++counter;
  }
  void SetLayerMask(LayerMask layers) { mask = layers; }

  bool mainPiece = false;
  /// The centres of the cells that it covers: all of its children.
  std::vector<Ref<SceneObject>> triggerPoints;
  /// The layers on which it looks for the cells ahead.
  LayerMask mask;
  /// One cell's length.
  float distance;
  int counter = 0;

 protected:
  GridBlock(float cell, LayerMask layers) : mask(layers), distance(cell) {}
};

template <class Cell, class Block>
class SlidingGridController : public MiniGameInputController {
 public:
  void OnStart() override { CheckTriggers(); }
  void Pressed(Vec3 position, RayHit hit) override {
    MiniGameInputController::Pressed(position, hit);
    if (finished || !tempSlidingPiece.Take(hit)) return;
    CheckTriggers();
    drag.Begin(position);
    BlockAnimation("press");
  }
  void Holding(Vec3 position) override {
    MiniGameInputController::Holding(position);
    if (finished || !tempSlidingPiece || pieceDraging) return;
    lastMousePos = position;
    // Each axis is tested on its own, so a diagonal swipe may start two moves, the later taking the earlier's place.
    for (const int direction : drag.Passed(position)) MovePiece(direction);
  }
  void Released(Vec3 position, bool isClick, RayHit hit) override {
    MiniGameInputController::Released(position, isClick, hit);
    if (tempSlidingPiece.LetGo()) UnblockAnimation("press");
  }
  void MiniGameSkipped(const std::string& miniGameId) override {
    MiniGameInputController::MiniGameSkipped(miniGameId);
    ShowSolved();
  }

  void CheckTriggers() {
    for (const Ref<Cell> cell : allTriggers) cell->somethingOver();
  }
  void MovePiece(int index) {
    const Vec3 step = tempSlidingPiece->MovePiece(index);
    if (glm::dot(step, step) < 1e-10f) return;
    pieceDraging = true;
    // A second move in the same hold takes the place of the first before the block has left its place.
    StopRoutine("MovePieceCor");
    Slid();
    Run("MovePieceCor", MovePieceCor(tempSlidingPiece->object->Position() + step));
  }
  void CheckFinish() {
    const Ref<Cell> target = allTriggers.front();
    if (!target->somethingOver()) return;
    const Ref<Block> block = target->otherObj->template Get<Block>();
    if (block && block->mainPiece) Solved();
  }
  virtual void Finish() {
    finished = true;
    Puzzle::Finish();
    Log::Info("<color=green>Finished!</color>");
  }

 protected:
  /// The answer to each slide.
  virtual void Slid() = 0;
  /// When the main block has reached the target.
  virtual void Solved() { Finish(); }
  /// For `Validate`: the board's own messages for missing cells and a missing board.
  void RequireBoard(const char* noCells, const char* noBoard) {
    if (allTriggers.empty()) throw ContentError(noCells);
    if (!normalObj || !skipObj) throw ContentError(noBoard);
    drag = ProbeGrid::StepDrag(dragRange);
  }
  /// The solved board takes the place of the one in play, and the puzzle finishes.
  void ShowSolved() {
    normalObj->SetActive(false);
    skipObj->SetActive(true);
    Finish();
  }

  /// Every cell; the first is the target that the main block must cover.
  std::vector<Ref<Cell>> allTriggers;
  Held<Block> tempSlidingPiece;
  /// How far the finger goes, in screen units, for each step.
  float dragRange = 30;
  ProbeGrid::StepDrag drag;
  bool pieceDraging = false;
  Vec3 lastMousePos{0};
  bool finished = false;
  /// How long a step takes.
  float time = 0.06f;
  /// The board as played, and the board drawn solved, which a skip shows in its place.
  Ref<SceneObject> normalObj, skipObj;

 private:
  Routine MovePieceCor(Vec3 pos) {
    BlockAnimation("MovePieceCor");
    // The next step of the same hold takes another range of the finger's way from here.
    drag.Begin(lastMousePos);
    const Ref<SceneObject> block = tempSlidingPiece->object;
    co_await Moves::To(block, pos, time);
    pieceDraging = false;
    CheckFinish();
    UnblockAnimation("MovePieceCor");
  }
};
