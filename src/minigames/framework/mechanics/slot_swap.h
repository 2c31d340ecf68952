// Two taps swap two pieces: each piece hangs in a slot of its own, and the second tap hangs each in the other's slot.
// Pieces trade only within one board, as the tiles of one mosaic segment do.
#pragma once

#include "engine/core/component.h"

namespace SlotSwap {

/// Their slots, which are their parents, hang from one board.
bool OnSameBoard(const SceneObject& a, const SceneObject& b);
/// Hangs each piece in the other's slot, at the slot's origin and at scale 1; `a` first.
void Swap(Ref<SceneObject> a, Ref<SceneObject> b);

}  // namespace SlotSwap
