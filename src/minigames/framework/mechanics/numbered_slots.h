// NumberedSlots: loose pieces, each with a number, dragged within a box over the close-up. A piece let go less than a
// reach from a slot of its number lies on it for good with its collider off; let go anywhere else, it stays where it
// fell. The puzzle is done when every piece lies on its slot, and a skip shows the whole thing in place of the pieces.
// The loose pieces overlap, the one touched last on top. Each puzzle derives from it, gives its `Rules` and describes
// the fields in its own names.
#pragma once

#include <algorithm>

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/puzzle.h"

/// A slot, and the number of the piece that it takes.
struct NumberedSlot {
  static void Describe(ClassInfo<NumberedSlot>& info);

  int slotID = 0;
  Ref<SceneObject> slot;
};

/// A `Piece` has an int `ID`, `onPlace()` and `TurnOffCollider()`; a placed piece can no longer be touched.
template <class Piece>
class NumberedSlots : public MiniGameInputController {
 public:
  /// What sets one puzzle apart from another.
  struct Rules {
    /// Where a piece may be dragged, from the close-up's position.
    DragBox box;
    /// In world units, on any screen.
    float reach;
    /// The order of the lowest loose piece.
    int lowestLooseOrder;
    /// A pressed piece is raised before its drag begins, and is dragged at the depth of the top; otherwise it is
    /// dragged at the depth that it had.
    bool raisedBeforeDrag = false;
    /// A piece let go is raised again, and takes the depth of the top.
    bool raisedOnRelease = true;
    /// A placed piece leaves the loose ones, takes the slot's depth too and is drawn as `Placed` says; otherwise it
    /// keeps its depth and goes on being ordered with the loose ones.
    bool placedLeavesPile = true;
  };

  void Pressed(Vec3 position, RayHit hit) override {
    MiniGameInputController::Pressed(position, hit);
    if (finished || !held.Take(hit, *this)) return;
    if (rules.raisedBeforeDrag) SetSpriteOrder(held);
    drag.Begin(held->object, position);
    if (!rules.raisedBeforeDrag) SetSpriteOrder(held);
    Puzzle::React("puzzlePress");
  }
  void Holding(Vec3 position) override {
    MiniGameInputController::Holding(position);
    if (!finished && held) drag.Follow(position, rules.box, object->Position());
  }
  void Released(Vec3 position, bool isClick, RayHit hit) override {
    MiniGameInputController::Released(position, isClick, hit);
    const Ref<Piece> piece = held.LetGo();
    if (finished || !piece) return;
    if (rules.raisedOnRelease) SetSpriteOrder(piece);
    Drop(piece);
    Puzzle::React("puzzleRelease");
  }
  void MiniGameSkipped(const std::string& miniGameId) override {
    MiniGameInputController::MiniGameSkipped(miniGameId);
    normalObj->SetActive(false);
    skipObj->SetActive(true);
    Finish();
  }

  /// The piece goes on top of all that were touched before it.
  void SetSpriteOrder(Ref<Piece> top) {
    pieces.Raise(top->object);
    pieces.Settle();
  }
  /// On the first slot of its number, in list order, that is within reach.
  void Drop(Ref<Piece> piece) {
    const Vec3 at = piece->object->Position();
    const auto home = std::ranges::find_if(allSlots, [&](const NumberedSlot& each) {
      return each.slotID == piece->ID && Distance2D(each.slot->Position(), at) < rules.reach;
    });
    if (home == allSlots.end()) return;
    if (rules.placedLeavesPile) {
      piece->object->SetPosition(home->slot->Position());
      pieces.Remove(piece->object);
    } else {
      piece->object->SetPosition(WithZ(home->slot->Position(), at.z));
    }
    piece->TurnOffCollider();
    Placed(piece, *home);
    CheckFinish();
  }
  void CheckFinish() {
    if (std::ranges::all_of(allPieces, [](const Ref<Piece>& piece) { return piece->onPlace(); })) Finish();
  }
  virtual void Finish() {
    finished = true;
    Puzzle::Finish();
  }

 protected:
  explicit NumberedSlots(const Rules& rules) : pieces(rules.lowestLooseOrder), rules(rules) {}

  /// The piece has just come to lie on its slot.
  virtual void Placed(Ref<Piece> /*piece*/, const NumberedSlot& /*home*/) {}

  std::vector<Ref<Piece>> allPieces;
  std::vector<NumberedSlot> allSlots;
  /// The pieces in play, and the whole thing that a skip shows in their place.
  Ref<SceneObject> normalObj, skipObj;
  bool finished = false;

 private:
  Held<Piece> held;
  FingerDrag drag;
  /// The loose pieces touched so far, the last on top.
  DrawStack pieces;
  const Rules rules;
};
