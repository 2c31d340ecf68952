// A piece that slides along a straight track and settles on the nearest of its stops.
#pragma once

#include <vector>

namespace Track {

/// The index of the stop nearest to `at`, each stop taken times `scale`; the lower index of equals. -1 with none.
int NearestStop(const std::vector<float>& stops, float at, float scale = 1);
/// Kept within low..high. Where low lies above high, low wins.
float Within(float value, float low, float high);

}  // namespace Track
