/*
 * Finds the slot for a point or a dropped piece, tests whether a piece lies on a slot, and moves
 * pieces above their neighbours by drawing order.
 */
#include "minigames/framework/mechanics/slot_board.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace SlotBoard {
namespace {
constexpr float kFar = 1000;
constexpr float kOnSlot = 0.05f;
}  // namespace

int NearestSlot(const std::vector<Ref<SceneObject>>& slots, Vec3 point) {
  // The search measures in the plane, so depth does not count, and a slot 1000 or more units away
  // is not found.
  const Ref<SceneObject> slot = Puzzle::Nearest(slots, point, kFar);
  // The search gives the slot and not its index, so the slot is looked up in the list again.
  return slot ? static_cast<int>(std::ranges::find(slots, slot) - slots.begin()) : kNoSlot;
}

int SlotForDrop(const std::vector<Ref<SceneObject>>& slots, Vec3 point) {
  for (const auto slot : slots) Log::Info("Magnitude: {}", Distance(slot->Position(), point));
  const int nearest = NearestSlot(slots, point);
  if (nearest == kNoSlot) Log::Info("GRESKA");
  return nearest;
}

bool LiesOn(const SceneObject& piece, const SceneObject& slot) {
  return Distance(piece.Position(), slot.Position()) < kOnSlot;
}

void Lift(const SceneObject& piece) { ++piece.Get<Renderer>()->order; }

Routine Glide(Ref<SceneObject> piece, Vec3 target, float seconds) {
  Log::Info("MoveToPos: ({:.2f}, {:.2f}, {:.2f})", target.x, target.y, target.z);
  piece->Get<Collider>()->SetEnabled(false);
  Puzzle::SetOrder(piece, kMovingOrder);
  // The order drops back only after the glide has ended; lowered sooner, the piece could pass
  // behind the others on its way.
  co_await Moves::CappedGlide(piece, target, seconds);
  Puzzle::SetOrder(piece, kLyingOrder);
}

}  // namespace SlotBoard
