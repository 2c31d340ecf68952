// Per-frame steps at a speed: a marble that runs along to its point, a ring that turns on towards its angle. The
// puzzle takes one step in each frame for as long as it likes; each step tells whether it has landed.
#pragma once

#include "engine/core/component.h"

namespace Steps {

/// A rotation that turns at most `maxDegrees` from `from` towards `to`: a blend by the share of the angle between them
/// that the step covers. It is `to` itself once that angle reads 0 or the step covers it.
Quat TurnTowards(Quat from, Quat to, float maxDegrees);

/// This frame's step at `unitsPerSecond` towards the world position. A step that reaches it puts the piece exactly
/// there and gives true, whatever the position reads back.
bool MoveTowards(Ref<SceneObject> object, Vec3 worldPosition, float unitsPerSecond);
/// The same for a turn towards a world rotation, at `degreesPerSecond`.
bool TurnTowards(Ref<SceneObject> object, Quat worldRotation, float degreesPerSecond);

}  // namespace Steps
