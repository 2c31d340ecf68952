// Level 30.1: crates and kegs on the cellar floor, each swiped a cell at a time, until the big keg stands on the hatch.
// The floor probes on its own layers, which the controller gives its cells and pieces as it starts.
#pragma once

#include "minigames/framework/mechanics/sliding_grid.h"

class TetrisPiece_30_1;

class TetrisTrigger_30_1 final : public GridCell<TetrisPiece_30_1> {
 public:
  TetrisTrigger_30_1() : GridCell(LayerMask::All()) {}
  static void Describe(ClassInfo<TetrisTrigger_30_1>& info);
};

class TetrisPiece_30_1 final : public GridBlock<TetrisTrigger_30_1> {
 public:
  TetrisPiece_30_1() : GridBlock(0.82f, LayerMask::All()) {}
  static void Describe(ClassInfo<TetrisPiece_30_1>& info);
};

class TetrisController_30_1 final : public SlidingGridController<TetrisTrigger_30_1, TetrisPiece_30_1> {
 public:
  static void Describe(ClassInfo<TetrisController_30_1>& info);
  void Validate() override;
  void OnStart() override;

 private:
  void Slid() override { Puzzle::React("slidePiece"); }

  std::vector<Ref<TetrisPiece_30_1>> allPieces;
  LayerMask puzzleMask;
};
