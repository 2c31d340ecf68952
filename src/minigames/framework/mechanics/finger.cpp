/*
 * Turns finger positions on the screen into a piece's position or angle. Begin stores the start
 * values and has to come first; targets are worked out from those and not from the last frame, so
 * no error builds up while dragging.
 */
#include "minigames/framework/mechanics/finger.h"

#include "minigames/framework/mechanics/puzzle.h"

Vec3 DragBox::Limit(Vec3 point, Vec3 anchor) const {
  // On a 4:3 screen a right limit of 6 becomes 6 * 0.75 = 4.5 from the anchor.
  const float fit = shrinks ? Puzzle::Fit() : 1;
  return {Clamp(point.x, anchor.x + left * fit, anchor.x + right * fit),
          Clamp(point.y, anchor.y + bottom * fit, anchor.y + top * fit), point.z};
}

void FingerDrag::Begin(Ref<SceneObject> dragged, Vec3 screenPosition) {
  piece = dragged;
  origin = piece->Position();
  pressedAt = screenPosition;
}

Vec3 FingerDrag::Travel(Vec3 screenPosition) const {
  // Both points go through the camera as it stands now, so a camera that has panned since the
  // press adds no travel.
  return Puzzle::ToWorld(screenPosition) - Puzzle::ToWorld(pressedAt);
}

void FingerDrag::Follow(Vec3 screenPosition) const { piece->SetPosition(Target(screenPosition)); }

void FingerDrag::Follow(Vec3 screenPosition, const DragBox& box, Vec3 anchor) const {
  piece->SetPosition(box.Limit(Target(screenPosition), anchor));
}

void FingerTurn::Begin(Ref<SceneObject> turned, Vec3 screenPosition, Ref<SceneObject> pivot) {
  piece = turned;
  centre = pivot ? pivot : turned;
  origin = piece->Angle();
  pressedAngle = lastAngle = FingerAngle(screenPosition);
}

float FingerTurn::FingerAngle(Vec3 screenPosition) const {
  return AngleOf(Puzzle::ToWorld(screenPosition) - centre->Position());
}

float FingerTurn::Target(Vec3 screenPosition) const {
  // Pressed at 170 with the finger now at -170, the difference is -340; from an origin of 30 that
  // makes -310, which wraps to 50, the same as a turn by 20.
  return WrapAngle(origin + (FingerAngle(screenPosition) - pressedAngle));
}

float FingerTurn::Advance(Vec3 screenPosition) {
  const float before = std::exchange(lastAngle, FingerAngle(screenPosition));
  return AngleDelta(before, lastAngle);
}

float FingerTurn::Follow(Vec3 screenPosition) {
  piece->SetAngle(Target(screenPosition));
  // Advance moves lastAngle on, so a second call for the same position would give 0.
  return Advance(screenPosition);
}
