// Pieces that lie on slots and trade places.
#pragma once

#include "engine/core/component.h"

namespace SlotBoard {

inline constexpr int kNoSlot = -1;
inline constexpr int kLyingOrder = 1, kMovingOrder = 2;
/// The busy part from a press on a piece to its release.
inline constexpr std::string_view kPressPart = "mouseDown";

/// The first of equals; `kNoSlot` for a point that is far from all.
int NearestSlot(const std::vector<Ref<SceneObject>>& slots, Vec3 point);
/// The same for a piece that was let go, with a line in the log for each slot, and one if there is none.
int SlotForDrop(const std::vector<Ref<SceneObject>>& slots, Vec3 point);
bool LiesOn(const SceneObject& piece, const SceneObject& slot);
/// Draws it above its neighbours.
void Lift(const SceneObject& piece);
/// Out of reach and above the others, it gathers speed towards the target. Its collider stays off.
Routine Glide(Ref<SceneObject> piece, Vec3 target, float seconds);

/// The index of the first piece but `dropped` that lies on the slot, or -1.
template <class Piece>
int OtherPieceOn(const SceneObject& slot, const std::vector<Ref<Piece>>& pieces, Ref<Piece> dropped) {
  for (int i = 0; i < std::ssize(pieces); ++i) {
    if (pieces[i] != dropped && LiesOn(*pieces[i]->object, slot)) return i;
  }
  return -1;
}

}  // namespace SlotBoard
