// ProbeGrid: blocks that slide a cell at a time over a board of cells. Nothing is stored of the board: what lies where
// is found by probing small circles, at a cell for the block over it, and at a block's cell points for the cells ahead.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"

namespace ProbeGrid {

/// One cell's length in a direction: 0 right, 1 left, 2 up, 3 down; nothing for any other.
Vec3 Step(int direction, float length);

/// The first collider in the circle, on those layers, whose object carries a `Block`.
template <class Block>
Ref<Block> BlockAt(Vec2 point, float radius, LayerMask layers = LayerMask::Hittable()) {
  for (const Ref<Collider> collider : Physics::AllInCircle(point, radius, layers)) {
    if (const Ref<Block> block = collider->Get<Block>()) return block;
  }
  return {};
}

/// Whether each point, moved by `step`, finds at least one `Cell` within `radius`, and every cell that it finds lets
/// the block in (`admits`: free, or covered by the moving block itself). Only cells on those layers count.
template <class Cell, class Admits>
bool CanStep(const std::vector<Ref<SceneObject>>& points, Vec3 step, float radius, Admits admits,
             LayerMask layers = LayerMask::Hittable()) {
  for (const Ref<SceneObject> point : points) {
    bool found = false;
    for (const Ref<Collider> collider : Physics::AllInCircle(point->Position() + step, radius, layers)) {
      const Ref<Cell> cell = collider->Get<Cell>();
      if (!cell) continue;
      if (!admits(cell)) return false;
      found = true;
    }
    if (!found) return false;
  }
  return true;
}

/// The finger's way since a drag step began, in screen units: one step for each range gone along an axis.
class StepDrag {
 public:
  explicit StepDrag(float screenRange = 30) : range(screenRange) {}
  void Begin(Vec3 screenPosition) { from = screenPosition; }
  /// The directions in which the finger went further than the range, each tested on its own: right, left, up, down.
  std::vector<int> Passed(Vec3 screenPosition) const;
  float Range() const { return range; }

 private:
  float range;
  Vec3 from{0};
};

}  // namespace ProbeGrid
