// The cubic Bezier curve.
#pragma once

#include "engine/core/geometry.h"

/// It runs from `p0` at t = 0 to `p3` at t = 1, drawn towards `p1` and `p2`.
inline Vec3 BezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float rest = 1 - t;
  return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}
