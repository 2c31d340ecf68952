// SimpleRotatableObject: a dial or lever that turns with the finger going round it.
#pragma once

#include "scene/interactables/interactable_object.h"

class SimpleRotatableObject : public InteractableObject {
 public:
  static void Describe(ClassInfo<SimpleRotatableObject>& info);
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;

  bool enableRotation = true;

 private:
  float FingerAngle(Vec3 mousePosition) const { return AngleOf(mousePosition - myPosition); }

  Vec3 positionPivotOffset{0};
  bool limitAngles = false;
  float minAngle = -180, maxAngle = 180;

  /// The pivot on the screen, and the object's angle less the finger's, at the press.
  Vec3 myPosition{0};
  float angleOffset = 0;
};
