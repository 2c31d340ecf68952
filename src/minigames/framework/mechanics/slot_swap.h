// Two taps swap two pieces: each piece hangs in a slot of its own, and the second tap hangs each in the other's slot.
// Pieces trade only within one board, as the tiles of one mosaic segment do. A `SwapPiece` is lifted by the first tap.
#pragma once

#include "engine/core/component.h"

namespace SlotSwap {

/// Their slots, which are their parents, hang from one board.
bool OnSameBoard(const SceneObject& a, const SceneObject& b);
/// Hangs the piece in the slot, at its origin and at scale 1.
void HangIn(Ref<SceneObject> piece, Ref<SceneObject> slot);
/// Hangs each piece in the other's slot, at the slot's origin and at scale 1; `a` first.
void Swap(Ref<SceneObject> a, Ref<SceneObject> b);

}  // namespace SlotSwap

/// A piece that two taps swap. It keeps the slot that it starts in.
class SwapPiece : public Component {
 public:
  void OnStart() override { startParent = object->Parent(); }

  /// Shrinks it a little and lifts it to the front.
  void Select();
  void Deselect();
  /// Back under the slot it started in.
  void ResetParent();

  /// The number of the slot where it belongs.
  int ID = 0;
  Ref<SceneObject> startParent;
};
