// A piece dragged over the others takes their places: each one that it comes upon is sent to the place that the dragged
// one held, and the dragged one holds that one's place. One drag can displace several in turn, as tiles of a board do.
#pragma once

#include "engine/core/component.h"

namespace Displace {

/// Walks the pieces in their order. Each but `dragged` that holds another place and that `near` accepts is given to
/// `sendTo` with the place that the dragged one holds at that moment; then the two trade places. A place is an int
/// field of the piece.
template <class Piece, class Near, class SendTo>
void Walk(const std::vector<Ref<Piece>>& pieces, Piece& dragged, int Piece::*place, Near near, SendTo sendTo) {
  for (const Ref<Piece> other : pieces) {
    if (&*other == &dragged || (*other).*place == dragged.*place || !near(other)) continue;
    sendTo(other, dragged.*place);
    std::swap((*other).*place, dragged.*place);
  }
}

}  // namespace Displace
