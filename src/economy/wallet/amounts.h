// Arithmetic on balances and scores, whose values may come from a stored file or another player.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Stops at the ends of an int where a plain sum would wrap round.
constexpr int SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
