// Pieces that a tap moves on round a cycle of faces, heights or colours, each until it shows its own target: strips
// that step up, sliders, eyes, number wheels. For wheels that show one face of a list and give the hint its steps,
// `CycleWheel` in code_wheel.h does the whole tap.
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Cycle {

/// The index after `index` among `count`: 0 after the last, and after anything beyond it.
constexpr int Next(int index, int count) { return index + 1 >= count ? 0 : index + 1; }

/// Whether every piece stands on its target, as its two fields tell; true for none.
template <class Piece>
bool AllOnTarget(const std::vector<Ref<Piece>>& pieces, int Piece::*current, int Piece::*target) {
  for (const Ref<Piece> piece : pieces) {
    if ((*piece).*current != (*piece).*target) return false;
  }
  return true;
}

}  // namespace Cycle
