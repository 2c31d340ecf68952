/*
 * Shuffles the numbers from 0 up, and shuffles again while a caller's test refuses the order.
 */
#include "minigames/framework/mechanics/deal.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace {
constexpr int kMostDeals = 1000;
}

std::vector<int> Deal(int count, Random& random) {
  // A negative count gives an empty deal.
  std::vector<int> places(std::max(count, 0));
  std::iota(places.begin(), places.end(), 0);
  random.Shuffle(places);
  return places;
}

std::vector<int> Deal(int count, Random& random, const std::function<bool(const std::vector<int>&)>& accepts) {
  std::vector<int> places = Deal(count, random);
  // The first deal counts as one, so there are at most 1000, and the last is returned untested.
  for (int dealt = 1; dealt < kMostDeals && !accepts(places); ++dealt) random.Shuffle(places);
  return places;
}

std::vector<int> DealUnsolved(int count, Random& random) {
  return Deal(count, random, [](const std::vector<int>& places) { return !std::ranges::is_sorted(places); });
}
