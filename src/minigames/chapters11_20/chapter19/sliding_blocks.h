// Level 19.3: blocks on a board of cells, slid a cell at a time by dragging, until the main block stands on the target.
#pragma once

#include "minigames/framework/mechanics/sliding_grid.h"

class SlidingPuzzlePiece_19_3;

class SlidingPuzzleTrigger_19_3 final : public GridCell<SlidingPuzzlePiece_19_3> {
 public:
  SlidingPuzzleTrigger_19_3() : GridCell(LayerMask::Hittable()) {}
};

class SlidingPuzzlePiece_19_3 final : public GridBlock<SlidingPuzzleTrigger_19_3> {
 public:
  SlidingPuzzlePiece_19_3() : GridBlock(0.898f, LayerMask::Hittable()) {}
  static void Describe(ClassInfo<SlidingPuzzlePiece_19_3>& info);
};

class SlidingPuzzle_19_3 final : public SlidingGridController<SlidingPuzzleTrigger_19_3, SlidingPuzzlePiece_19_3> {
 public:
  static void Describe(ClassInfo<SlidingPuzzle_19_3>& info);
  void Validate() override;
  void OnStart() override;
  /// The solved picture takes the blocks' place; a skip here reports nothing.
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { ShowSolved(); }
  /// Said in the log first, and the board counts as finished only once the close-up has been told.
  void Finish() override;

 private:
  /// One of three sounds, at random.
  void Slid() override;
  void Solved() override;
};
