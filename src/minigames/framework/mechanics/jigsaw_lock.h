// Loose pieces that lock into their places: a piece let go near enough to a place that takes it lies exactly on it from
// then on, as a picture piece on its outline or a matchstick on its mark. What else a locked piece does (its colour,
// its order, whether it may be lifted again) is the puzzle's.
#pragma once

#include "engine/core/component.h"

namespace JigsawLock {

/// The first of the places, in their order and not the nearest, that lies less than `reach` from the point in the plane
/// and that `accepts`; empty when there is none.
template <class Accepts>
Ref<SceneObject> FirstWithin(const std::vector<Ref<SceneObject>>& places, Vec3 point, float reach, Accepts accepts) {
  const auto place = std::ranges::find_if(
      places, [&](Ref<SceneObject> each) { return Distance2D(each->Position(), point) < reach && accepts(each); });
  return place == places.end() ? nullptr : *place;
}
inline Ref<SceneObject> FirstWithin(const std::vector<Ref<SceneObject>>& places, Vec3 point, float reach) {
  return FirstWithin(places, point, reach, [](Ref<SceneObject>) { return true; });
}

/// When the piece lies less than `reach` from its place in the plane, puts it there, depth too, and gives true.
bool TryLock(Ref<SceneObject> piece, Ref<SceneObject> place, float reach);

}  // namespace JigsawLock
