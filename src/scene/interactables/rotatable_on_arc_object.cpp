/*
 * Moves an object round a pivot at the distance it had when pressed, turning with the finger. The
 * press stores that radius and the angle between object and finger, and each drag uses both, so a
 * press has to come first. On a limited arc, the object stops following once the finger passes an
 * end, until it returns near that same end.
 */
#include "scene/interactables/rotatable_on_arc_object.h"

#include "engine/assets/describe.h"

namespace {

constexpr float kStraightUp = 90;
/// How near, in degrees, the finger must come back to the end that it left by.
constexpr float kReturnReach = 50;

}  // namespace

REGISTER_CLASS(RotatableOnArcObject, InteractableObject);

void RotatableOnArcObject::Describe(ClassInfo<RotatableOnArcObject>& info) {
  info.Field("pivotPosition", &RotatableOnArcObject::pivotPosition)
      .Field("arcStartAngle", &RotatableOnArcObject::arcStartAngle)
      .Field("arcAngle", &RotatableOnArcObject::arcAngle)
      .Field("allowFree", &RotatableOnArcObject::allowFree)
      .Field("rotateImage", &RotatableOnArcObject::rotateImage)
      .Field("angleOffset", &RotatableOnArcObject::angleOffset);
}

void RotatableOnArcObject::MouseDown(Vec3 mousePosition) {
  distanceFromPivot = Distance2D(object->Position(), pivotPosition);
  const float currentAngle = AngleOf(object->Position() - pivotPosition);
  // Keeps the object from jumping to the finger: with the object at 80 degrees and the finger at
  // 70 the lead is 10, so a finger at 50 puts the object at 60.
  leadOverFinger = currentAngle - AngleOf(WorldPoint(mousePosition) - pivotPosition);
  Log::Info("distanceFromPivot: {}", distanceFromPivot);
  Log::Info("currentAngle: {}", glm::radians(WrapAngle(currentAngle)));
}

void RotatableOnArcObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  const float angle = AngleOf(WorldPoint(mousePosition) - pivotPosition) + leadOverFinger;
  // Turns the angle into degrees clockwise from straight up: 60 becomes 30, which is inside an arc
  // from 0 to 45, while 30 becomes 60, which is past its end.
  if (FollowsTo(AngleDelta(angle, kStraightUp))) MoveTo(angle);
}

bool RotatableOnArcObject::FollowsTo(float arcPosition) {
  const bool left = exitOnMax || exitOnMin;
  if (!allowFree && (arcPosition > arcAngle || arcPosition < arcStartAngle)) {
    // Only the first end crossed is noted, so going on round the outside does not change where the
    // finger must return.
    if (!left) (arcPosition > arcAngle ? exitOnMax : exitOnMin) = true;
    return false;
  }
  if (!left) return true;

  const float fromMin = std::abs(arcPosition - arcStartAngle), fromMax = std::abs(arcPosition - arcAngle);
  Log::Debug("Min dist = {} Max dist = {}", fromMin, fromMax);
  // On an arc from -90 to 90 left by its maximum, 30 is still refused, being 60 away, but 50 is
  // accepted, being 40 away.
  if ((exitOnMax ? fromMax : fromMin) >= kReturnReach) return false;
  Log::Info("Enter on {}", exitOnMax ? "max" : "min");
  exitOnMax = exitOnMin = false;
  return true;
}

void RotatableOnArcObject::MoveTo(float angle) {
  const Ref<SceneObject> parent = object->Parent();
  const Vec2 point = Vec2(pivotPosition) + distanceFromPivot * Direction(angle);
  object->SetPosition(WithZ(point, parent ? parent->Position().z : 0));
  if (rotateImage) object->SetAngle(angle + glm::degrees(angleOffset));
}
