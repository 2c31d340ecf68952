// RotatableOnArcObject: a thing that slides along a circle, or a part of one, round a pivot.
#pragma once

#include "scene/interactables/interactable_object.h"

class RotatableOnArcObject : public InteractableObject {
 public:
  static void Describe(ClassInfo<RotatableOnArcObject>& info);
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;

 private:
  /// Keeps track of the end by which the finger left the arc, as it must come back there.
  bool FollowsTo(float arcPosition);
  void MoveTo(float angle);

  /// In the world.
  Vec3 pivotPosition{0};
  /// The arc's ends, in degrees clockwise from straight up.
  float arcStartAngle = 0, arcAngle = 45;
  /// The whole circle is open.
  bool allowFree = true;
  bool rotateImage = true;
  /// Added to the picture's turn, in radians.
  float angleOffset = 0;

  float distanceFromPivot = 0;
  /// The object's angle round the pivot less the finger's, at the press.
  float leadOverFinger = 0;
  bool exitOnMax = false, exitOnMin = false;
};
