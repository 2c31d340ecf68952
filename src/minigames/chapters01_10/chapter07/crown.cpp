/*
 * Sets up the crown puzzle on top of `NumberedSlots`, which receives the drag area, the reach and
 * the lowest loose order through `kRules`. What is added here is the piece's collider check and
 * the drawing order of a placed piece.
 */
#include "minigames/chapters01_10/chapter07/crown.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr DragBox kDragArea{.left = -5.5f, .right = 5, .bottom = -5, .top = 5};
constexpr float kSnapDistance = 0.75f;
constexpr int kPlacedOrder = 2;
constexpr int kLowestLooseOrder = 14;
constexpr CrownPuzzle_7_5::Rules kRules{
    .box = kDragArea, .reach = kSnapDistance, .lowestLooseOrder = kLowestLooseOrder};
}  // namespace

REGISTER_CLASS(CrownPuzzlePiece_7_5, Component);
REGISTER_CLASS(CrownPuzzle_7_5, MiniGameInputController);

void CrownPuzzlePiece_7_5::Describe(ClassInfo<CrownPuzzlePiece_7_5>& info) {
  info.Field("ID", &CrownPuzzlePiece_7_5::ID);
}

// Besides checking, this fills `pc`, which `TurnOffCollider` and `onPlace` use without a test. It
// must therefore run before either of them.
void CrownPuzzlePiece_7_5::Validate() {
  pc = Get<PolygonCollider>();
  if (!pc) throw ContentError("a piece of the crown needs a PolygonCollider");
}

void CrownPuzzlePiece_7_5::SetSpriteOrder(int index) { Puzzle::SetOrder(object, index); }

void CrownPuzzle_7_5::Describe(ClassInfo<CrownPuzzle_7_5>& info) {
  info.Field("allPieces", &CrownPuzzle_7_5::allPieces)
      .Field("allSlots", &CrownPuzzle_7_5::allSlots)
      .Field("normalObj", &CrownPuzzle_7_5::normalObj)
      .Field("skipObj", &CrownPuzzle_7_5::skipObj);
}

CrownPuzzle_7_5::CrownPuzzle_7_5() : NumberedSlots(kRules) {}

// The slot is ignored because placed pieces all share one order, whichever slot they fill.
void CrownPuzzle_7_5::Placed(Ref<CrownPuzzlePiece_7_5> piece, const NumberedSlot& /*home*/) {
  piece->SetSpriteOrder(kPlacedOrder);
}
