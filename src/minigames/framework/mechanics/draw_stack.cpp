/*
 * Keeps overlapping pieces in a list, lowest first, and turns each one's index into a draw order
 * and, in Settle, a depth.
 */
#include "minigames/framework/mechanics/draw_stack.h"

#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kDepthStep = -0.01f;
}  // namespace

void DrawStack::Raise(Ref<SceneObject> piece) {
  // Taken out first, so that a piece raised again is still listed only once.
  Remove(piece);
  pieces.push_back(piece);
  SetOrders();
}

void DrawStack::Settle() const {
  SetOrders();
  for (int i = 0; i < std::ssize(pieces); ++i) {
    pieces[i]->SetLocalPosition(WithZ(pieces[i]->LocalPosition(), kDepthStep * static_cast<float>(i + depthFrom)));
  }
}

void DrawStack::SetOrders() const {
  for (int i = 0; i < std::ssize(pieces); ++i) Puzzle::SetOrder(pieces[i], lowest + i * step);
}
