#include "minigames/framework/mechanics/draw_stack.h"

#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kDepthStep = -0.01f;
/// Leaves one step of depth for the pieces that were never raised.
constexpr int kStepsToLowest = 2;
}  // namespace

void DrawStack::Raise(Ref<SceneObject> piece) {
  Remove(piece);
  pieces.push_back(piece);
  SetOrders();
}

void DrawStack::Settle() const {
  SetOrders();
  for (int i = 0; i < std::ssize(pieces); ++i) {
    pieces[i]->SetLocalPosition(WithZ(pieces[i]->LocalPosition(), kDepthStep * (i + kStepsToLowest)));
  }
}

void DrawStack::SetOrders() const {
  for (int i = 0; i < std::ssize(pieces); ++i) Puzzle::SetOrder(pieces[i], lowest + i * step);
}
