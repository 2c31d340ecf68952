/*
 * Picks the nearest of a track's scaled stops and keeps a value within a range.
 */
#include "minigames/framework/mechanics/track.h"

#include <algorithm>
#include <cmath>

namespace Track {

int NearestStop(const std::vector<float>& stops, float at, float scale) {
  int nearest = -1;
  float best = INFINITY;
  for (int i = 0; i < std::ssize(stops); ++i) {
    const float distance = std::abs(at - scale * stops[i]);
    // Strictly less, so the earlier stop wins a tie: stops 0 and 10 with `at` 5 give index 0.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

float Within(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace Track
