// How far a wheel or a ring of the sky workroom has turned.
#pragma once

#include "engine/core/geometry.h"

/// The degrees between two angles, or 0 when they are too close to tell apart.
inline float NoticeableTurn(float from, float to) {
  constexpr float kSmallest = 0.162f;
  const float degrees = std::abs(AngleDelta(from, to));
  return degrees < kSmallest ? 0 : degrees;
}
