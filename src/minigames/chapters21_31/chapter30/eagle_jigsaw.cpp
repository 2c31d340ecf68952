/*
 * Fits the pieces of a sign to the drag-and-place game of NumberedSlots, which gets its settings
 * through kRules. A piece keeps no separate flag for being placed: TurnOffCollider disables its
 * collider and onPlace reads that state back. OnStart has to fetch the collider and renderer
 * before either can be switched or reordered. Validate refuses content in which a piece has no
 * place or already lies on it.
 */
#include "minigames/chapters21_31/chapter30/eagle_jigsaw.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// A piece let go nearer than this to its own place lies on it.
constexpr float kPlaceReach = 0.75f;
/// Wider on the left, where the sign hangs.
constexpr DragBox kTable{-5.5f, 5, -5, 5};
constexpr OraoPuzzle_30_5::Rules kRules{.box = kTable,
                                        .reach = kPlaceReach,
                                        .lowestLooseOrder = 9,
                                        .raisedBeforeDrag = true,
                                        .raisedOnRelease = false,
                                        .placedLeavesPile = false};
}  // namespace

REGISTER_CLASS(OraoPiece_30_5, Component);
REGISTER_CLASS(OraoPuzzle_30_5, MiniGameInputController);

void OraoPiece_30_5::Describe(ClassInfo<OraoPiece_30_5>& info) {
  info.Field("ID", &OraoPiece_30_5::ID);
  info.Operation("onPlace", &OraoPiece_30_5::onPlace);
}

void OraoPiece_30_5::Validate() {
  // Both are used later without a null check, so a piece that lacks either is refused here.
  if (!Get<PolygonCollider>() || !Get<Renderer>())
    throw ContentError("a sign piece needs its picture and a PolygonCollider");
}

void OraoPiece_30_5::OnStart() {
  pc = Get<PolygonCollider>();
  sr = Get<Renderer>();
}

void OraoPiece_30_5::TurnOffCollider() { pc->SetEnabled(false); }

// Before OnStart has run there is no collider yet, and the piece counts as not placed.
bool OraoPiece_30_5::onPlace() const { return pc && !pc->IsEnabled(); }

void OraoPiece_30_5::SetSpriteOrder(int index) { sr->order = index; }

void OraoPuzzle_30_5::Describe(ClassInfo<OraoPuzzle_30_5>& info) {
  info.Field("allPieces", &OraoPuzzle_30_5::allPieces)
      .Field("allSlots", &OraoPuzzle_30_5::allSlots)
      .Field("normalObj", &OraoPuzzle_30_5::normalObj)
      .Field("skipObj", &OraoPuzzle_30_5::skipObj)
      .Field("finished", &OraoPuzzle_30_5::finished);
}

OraoPuzzle_30_5::OraoPuzzle_30_5() : NumberedSlots(kRules) {}

void OraoPuzzle_30_5::Validate() {
  if (allPieces.empty()) throw ContentError("the sign takes at least one piece");
  if (!normalObj || !skipObj) throw ContentError("the sign needs its normalObj and skipObj");
  // Checked before the pieces, because the loop below reads the position of the place's object.
  for (const auto& slot : allSlots) {
    if (!slot.slot) throw ContentError("every place of the sign names its object");
  }
  for (const auto& piece : allPieces) {
    // If two places share a number, the first in the list is the one tested.
    const auto own = std::ranges::find(allSlots, piece->ID, &NumberedSlot::slotID);
    if (own == allSlots.end()) throw ContentError("every piece of the sign needs a place of its own number");
    // With a reach of 0.75, a piece that starts 0.5 from its place is refused, and one at exactly
    // 0.75 is accepted.
    if (Distance2D(own->slot->Position(), piece->object->Position()) < kPlaceReach)
      throw ContentError("a piece of the sign must not start on its place");
  }
}

void OraoPuzzle_30_5::Finish() {
  NumberedSlots::Finish();
  Log::Info("<color=green>Finished!</color>");
}
