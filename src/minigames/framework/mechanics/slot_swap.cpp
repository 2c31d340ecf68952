#include "minigames/framework/mechanics/slot_swap.h"

namespace SlotSwap {
namespace {

void HangIn(Ref<SceneObject> piece, Ref<SceneObject> slot) {
  piece->SetParent(slot);
  piece->SetLocalPosition(Vec3(0));
  piece->SetLocalScale(1);
}

}  // namespace

bool OnSameBoard(const SceneObject& a, const SceneObject& b) {
  return a.Parent() && b.Parent() && a.Parent()->Parent() == b.Parent()->Parent();
}

void Swap(Ref<SceneObject> a, Ref<SceneObject> b) {
  const Ref<SceneObject> slotOfA = a->Parent();
  HangIn(a, b->Parent());
  HangIn(b, slotOfA);
}

}  // namespace SlotSwap
