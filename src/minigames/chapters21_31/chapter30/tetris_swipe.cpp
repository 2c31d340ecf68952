/*
 * Describes the cells, pieces and controller of a sliding puzzle to the asset loader, checks the
 * board and gives all cells and pieces one layer mask at the start. The sliding itself comes from
 * the `SlidingGridController` base.
 */
#include "minigames/chapters21_31/chapter30/tetris_swipe.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(TetrisTrigger_30_1, Component);
REGISTER_CLASS(TetrisPiece_30_1, Component);
REGISTER_CLASS(TetrisController_30_1, MiniGameInputController);

void TetrisTrigger_30_1::Describe(ClassInfo<TetrisTrigger_30_1>& info) {
  info.Field("mask", &TetrisTrigger_30_1::mask);
  info.Operation("SetLayerMask", &TetrisTrigger_30_1::SetLayerMask);
}

void TetrisPiece_30_1::Describe(ClassInfo<TetrisPiece_30_1>& info) {
  info.Field("mainPiece", &TetrisPiece_30_1::mainPiece)
      .Field("mask", &TetrisPiece_30_1::mask)
      .Field("distance", &TetrisPiece_30_1::distance);
  info.Operation("SetLayerMask", &TetrisPiece_30_1::SetLayerMask);
}

void TetrisController_30_1::Describe(ClassInfo<TetrisController_30_1>& info) {
  info.Field("allTriggers", &TetrisController_30_1::allTriggers)
      .Field("allPieces", &TetrisController_30_1::allPieces)
      .Field("puzzleMask", &TetrisController_30_1::puzzleMask)
      .Field("dragRange", &TetrisController_30_1::dragRange)
      .Field("normalObj", &TetrisController_30_1::normalObj)
      .Field("skipObj", &TetrisController_30_1::skipObj)
      .Field("pieceDraging", &TetrisController_30_1::pieceDraging)
      .Field("finished", &TetrisController_30_1::finished);
}

void TetrisController_30_1::Validate() {
  // An empty entry counts as no main piece, so a list without a real main piece is refused here,
  // before `RequireBoard` looks at the rest.
  if (allPieces.empty() || std::ranges::none_of(allPieces, [](const auto& piece) { return piece && piece->mainPiece; }))
    throw ContentError("the floor needs its pieces, one of them the main piece");
  RequireBoard("the floor needs its cells, the hatch first", "the floor needs its pieces and their solved picture");
}

void TetrisController_30_1::OnStart() {
  // The base starts first, then the controller's mask replaces whatever mask each piece and cell
  // was built or loaded with. A mask set on a single piece therefore does not last past this
  // point.
  SlidingGridController::OnStart();
  for (const Ref<TetrisPiece_30_1> piece : allPieces) piece->SetLayerMask(puzzleMask);
  for (const Ref<TetrisTrigger_30_1> cell : allTriggers) cell->SetLayerMask(puzzleMask);
}
