// A pending move of the caravan's puzzles: a piece and the place or the rotation it must reach. Its owner keeps a list
// of them, steps every piece of the list once a frame and drops each record as it arrives.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

class PositionUpdate {
 public:
  PositionUpdate() = default;
  PositionUpdate(Ref<SceneObject> toBeUpdated, Vec3 toBePosition)
      : toBeUpdated(std::move(toBeUpdated)), toBePosition(toBePosition) {}

  /// The piece stands on its target.
  bool HasReached() const;
  /// The piece is within 0.05 of its target.
  bool ReturnDistance() const;
  /// The piece's rotation is its target's, angles in degrees about x, y and z, within a sixth of a degree.
  bool HasReachedAngle() const;

  /// One frame's step towards the target place; true where the step lands on it.
  bool StepMove(float unitsPerSecond) const;
  /// One frame's turn towards the target rotation; true where the turn lands on it.
  bool StepTurn(float degreesPerSecond) const;

  Ref<SceneObject> toBeUpdated;
  Vec3 toBePosition{};
};

namespace PositionUpdates {

/// Which test an owner asks of a record once its step is taken. A step that lands counts as arrived whatever the test
/// reads after the trip through world and local positions.
enum class Arrival { Reached, Near, Angle };

/// Steps every record once, in list order, and drops those that have arrived, calling `arrived` for each.
void Advance(std::vector<PositionUpdate>& records, float speed, Arrival arrival,
             const std::function<void(const PositionUpdate&)>& arrived = {});

}  // namespace PositionUpdates
