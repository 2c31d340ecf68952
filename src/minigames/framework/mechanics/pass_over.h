// A piece dragged along a row of places: each place that it passes over hands its piece back to the place that the
// dragged one held until then, and the dragged one takes it.
#pragma once

#include "engine/core/component.h"

namespace PassOver {

/// The places in order, but the one that `moving` holds at that moment. For a place that `near` accepts, the first
/// other piece on it (if any) is given to `handBack` with the place that it goes to; then `moving` takes the place.
/// A piece is any class with an int `currentPosition`.
template <class Piece, class Near, class HandBack>
void Search(const std::vector<Ref<SceneObject>>& places, const std::vector<Ref<Piece>>& pieces, Piece& moving,
            Near near, HandBack handBack) {
  for (int index = 0; index < std::ssize(places); ++index) {
    if (index == moving.currentPosition || !near(*places[index])) continue;
    const auto other = std::ranges::find_if(pieces, [&](Ref<Piece> piece) { return piece->currentPosition == index; });
    if (other != pieces.end()) handBack(*other, moving.currentPosition);
    moving.currentPosition = index;
  }
}

}  // namespace PassOver
