/*
 * Trades pieces by hanging each under the other's slot, and marks a chosen piece by its size and
 * depth.
 */
#include "minigames/framework/mechanics/slot_swap.h"

namespace {
constexpr float kSelectedShrink = 1.1f;
constexpr float kSelectedLift = 1;
}  // namespace

namespace SlotSwap {

void HangIn(Ref<SceneObject> piece, Ref<SceneObject> slot) {
  piece->SetParent(slot);
  piece->SetLocalPosition(Vec3(0));
  piece->SetLocalScale(1);
}

bool OnSameBoard(const SceneObject& a, const SceneObject& b) {
  return a.Parent() && b.Parent() && a.Parent()->Parent() == b.Parent()->Parent();
}

void Swap(Ref<SceneObject> a, Ref<SceneObject> b) {
  // Read before `a` is hung elsewhere; afterwards its parent is already the slot of `b`, and `b`
  // would stay where it was.
  const Ref<SceneObject> slotOfA = a->Parent();
  HangIn(a, b->Parent());
  HangIn(b, slotOfA);
}

}  // namespace SlotSwap

void SwapPiece::Select() {
  object->SetLocalScale(object->LocalScale() / kSelectedShrink);
  object->SetPosition(object->Position() - Vec3(0, 0, kSelectedLift));
}

void SwapPiece::Deselect() {
  object->SetLocalScale(1);
  // The shift is relative, so it undoes exactly one `Select`. It belongs before `HangIn`, which
  // sets the position itself.
  object->SetPosition(object->Position() + Vec3(0, 0, kSelectedLift));
}

void SwapPiece::ResetParent() { SlotSwap::HangIn(object, startParent); }
