/*
 * Adds this level's sounds, log line and reports to the sliding board of SlidingGridController,
 * through the Slid and Solved overrides. A solved board is reported as completed first and then
 * ended by Finish.
 */
#include "minigames/chapters11_20/chapter19/sliding_blocks.h"

#include <fmt/format.h>

#include "engine/assets/describe.h"

namespace {
constexpr int kMoveSounds = 3;
}  // namespace

REGISTER_CLASS(SlidingPuzzleTrigger_19_3, Component);
REGISTER_CLASS(SlidingPuzzlePiece_19_3, Component);
REGISTER_CLASS(SlidingPuzzle_19_3, MiniGameInputController);

void SlidingPuzzlePiece_19_3::Describe(ClassInfo<SlidingPuzzlePiece_19_3>& info) {
  info.Field("mainPiece", &SlidingPuzzlePiece_19_3::mainPiece).Field("distance", &SlidingPuzzlePiece_19_3::distance);
}

void SlidingPuzzle_19_3::Describe(ClassInfo<SlidingPuzzle_19_3>& info) {
  // Two registered names, originalPuzzlePieces and skipPuzzlePieces, differ from the members
  // behind them, normalObj and skipObj.
  info.Field("allTriggers", &SlidingPuzzle_19_3::allTriggers)
      .Field("originalPuzzlePieces", &SlidingPuzzle_19_3::normalObj)
      .Field("skipPuzzlePieces", &SlidingPuzzle_19_3::skipObj)
      .Field("dragRange", &SlidingPuzzle_19_3::dragRange)
      .Field("time", &SlidingPuzzle_19_3::time);
}

void SlidingPuzzle_19_3::Validate() {
  RequireBoard("the board needs its cells, the target first", "the board needs its blocks and their solved picture");
}

void SlidingPuzzle_19_3::OnStart() {
  SlidingGridController::OnStart();
  ReportStarted("shooting_t_19_3");
}

// Range leaves out its upper end, so 0 to 2 plus 1 gives MovePiece1 to MovePiece3.
void SlidingPuzzle_19_3::Slid() { Puzzle::React(fmt::format("MovePiece{}", Rng().Range(0, kMoveSounds) + 1)); }

void SlidingPuzzle_19_3::Solved() {
  ReportCompleted();
  Finish();
}

void SlidingPuzzle_19_3::Finish() {
  Log::Info("<color=green>Finish</color>");
  Puzzle::Finish();
  finished = true;
}
