// Held<T>: the piece that the finger came down on.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

/// It is used like the `Ref` that it is.
template <class T>
class Held : public Ref<T> {
 public:
  using Ref<T>::operator=;

  /// Takes the piece that was hit, or none. With a piece, the controller is busy with "press" until the release.
  bool Take(RayHit hit, MiniGameInputController& controller) {
    if (Take(hit)) controller.BlockAnimation("press");
    return static_cast<bool>(*this);
  }
  /// The same with no busy part.
  bool Take(RayHit hit) { return static_cast<bool>(*this = hit.Get<T>()); }
  /// Forgets the piece and gives it: `if (const auto tile = held.LetGo(); tile && isClick) ...`
  Ref<T> LetGo() { return std::exchange<Ref<T>>(*this, nullptr); }
};
