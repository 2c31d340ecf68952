/*
 * Turns an object by as much as the finger has turned round its pivot since the press. The press
 * fixes the pivot in screen pixels and the angle between object and finger, and the drags rely on
 * both.
 */
#include "scene/interactables/simple_rotatable_object.h"

#include "engine/assets/describe.h"
#include "scene/interactables/interaction_controller.h"

REGISTER_CLASS(SimpleRotatableObject, InteractableObject);

void SimpleRotatableObject::Describe(ClassInfo<SimpleRotatableObject>& info) {
  info.Field("enableRotation", &SimpleRotatableObject::enableRotation)
      .Field("positionPivotOffset", &SimpleRotatableObject::positionPivotOffset)
      .Field("limitAngles", &SimpleRotatableObject::limitAngles)
      .Field("minAngle", &SimpleRotatableObject::minAngle)
      .Field("maxAngle", &SimpleRotatableObject::maxAngle);
}

void SimpleRotatableObject::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  const Camera& camera = *InteractionController::instance->interactionCamera;
  myPosition = camera.WorldToScreen(object->Position() + positionPivotOffset);
  // `AngleDelta` brings the object's angle into the half turn either side of zero, the range the
  // limits use. An angle of 350 counts as -10; with the finger at 30 the offset is -40, and a
  // finger at 50 then gives 10.
  angleOffset = AngleDelta(0, object->Angle()) - FingerAngle(mousePosition);
}

void SimpleRotatableObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  if (!enableRotation) return;
  float angle = FingerAngle(mousePosition) + angleOffset;
  // The offset stays as it was, so past a limit the object waits there until the finger comes
  // back.
  if (limitAngles) angle = Clamp(angle, minAngle, maxAngle);
  object->SetAngles({0, 0, angle});
  Log::Debug("currentAngle + = {}", angle);
}
