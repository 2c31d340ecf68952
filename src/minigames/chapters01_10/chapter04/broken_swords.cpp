/*
 * Supplies what is particular to the sword puzzle, namely the drag box, the snap reach and the
 * draw orders, to the `NumberedSlots` base through its constructor. The base calls back through
 * `Placed`, which sinks a piece to its slot's layer.
 */
#include "minigames/chapters01_10/chapter04/broken_swords.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr DragBox kCase{.left = -5.5f, .right = 5, .bottom = -5, .top = 5};
/// In world units, on any screen.
constexpr float kSnapReach = 0.75f;
/// Above every placed piece.
constexpr int kLowestLooseOrder = 14;
constexpr PuzzleSwords_4_4::Rules kRules{.box = kCase, .reach = kSnapReach, .lowestLooseOrder = kLowestLooseOrder};
}  // namespace

REGISTER_CLASS(PuzzleSwordPiece_4_4, Component);
REGISTER_CLASS(PuzzleSwords_4_4, MiniGameInputController);

void PuzzleSwordPiece_4_4::Describe(ClassInfo<PuzzleSwordPiece_4_4>& info) {
  info.Field("ID", &PuzzleSwordPiece_4_4::ID);
}

// `TurnOffCollider` and `onPlace` use the collider without a null check.
void PuzzleSwordPiece_4_4::Validate() {
  if (!Get<PolygonCollider>()) throw ContentError("a piece of a sword needs a PolygonCollider");
}

void PuzzleSwordPiece_4_4::SetSpriteOrder(int order) const { Puzzle::SetOrder(object, order); }

void PuzzleSwords_4_4::Describe(ClassInfo<PuzzleSwords_4_4>& info) {
  info.Field("allPieces", &PuzzleSwords_4_4::allPieces)
      .Field("allSlots", &PuzzleSwords_4_4::allSlots)
      .Field("normalObj", &PuzzleSwords_4_4::normalObj)
      .Field("skipObj", &PuzzleSwords_4_4::skipObj);
}

PuzzleSwords_4_4::PuzzleSwords_4_4() : NumberedSlots(kRules) {}

// Slot 0 draws its piece at order 1. Slot numbers must stay below 13, since 13 would give 14, the
// lowest order of a loose piece.
void PuzzleSwords_4_4::Placed(Ref<PuzzleSwordPiece_4_4> piece, const NumberedSlot& home) {
  piece->SetSpriteOrder(home.slotID + 1);
}
