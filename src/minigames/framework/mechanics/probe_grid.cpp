/*
 * Translates between direction numbers and movement: Passed turns the finger's way into
 * directions, and Step turns a direction into an offset for the probes.
 */
#include "minigames/framework/mechanics/probe_grid.h"

namespace ProbeGrid {

Vec3 Step(int direction, float length) {
  switch (direction) {
    case 0:
      return {length, 0, 0};
    case 1:
      return {-length, 0, 0};
    case 2:
      return {0, length, 0};
    case 3:
      return {0, -length, 0};
    default:
      return Vec3(0);
  }
}

std::vector<int> StepDrag::Passed(Vec3 screenPosition) const {
  // With a range of 30, a way of (40, -35) gives 0 and 3, and exactly 30 gives nothing. The start
  // point stays, so Begin has to be called again before the next step is measured.
  const Vec3 way = screenPosition - from;
  std::vector<int> passed;
  if (way.x > range) passed.push_back(0);
  if (way.x < -range) passed.push_back(1);
  if (way.y > range) passed.push_back(2);
  if (way.y < -range) passed.push_back(3);
  return passed;
}

}  // namespace ProbeGrid
