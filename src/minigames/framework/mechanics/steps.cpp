/*
 * Moves or turns an object by its speed times the frame's time, and tells whether that step
 * reached the goal.
 */
#include "minigames/framework/mechanics/steps.h"

namespace Steps {

Quat TurnTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // An angle of 0 returns before the division. With 90 degrees to go and at most 30 allowed, the
  // blend is a third.
  return angle == 0 || maxDegrees >= angle ? to : Slerp(from, to, maxDegrees / angle);
}

bool MoveTowards(Ref<SceneObject> object, Vec3 worldPosition, float unitsPerSecond) {
  const Vec3 from = object->Position();
  const float step = unitsPerSecond * Clock::Delta();
  const bool lands = Distance(from, worldPosition) <= step;
  object->SetPosition(lands ? worldPosition : ::MoveTowards(from, worldPosition, step));
  return lands;
}

bool TurnTowards(Ref<SceneObject> object, Quat worldRotation, float degreesPerSecond) {
  const Quat from = object->Rotation();
  const float step = degreesPerSecond * Clock::Delta();
  object->SetRotation(Steps::TurnTowards(from, worldRotation, step));
  // Measured from the rotation before the step: with 10 degrees left and a step of 12, the turn
  // lands now.
  return AngleBetween(from, worldRotation) <= step;
}

}  // namespace Steps
