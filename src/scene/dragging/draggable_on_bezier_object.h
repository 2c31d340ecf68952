// DraggableOnBezierObject: a bead that slides along a curve.
#pragma once

#include "scene/interactables/interactable_object.h"

class DraggableOnBezierObject : public InteractableObject {
 public:
  enum class BezierFollowType { Unrestricted, PinToX, PinToY };

  static void Describe(ClassInfo<DraggableOnBezierObject>& info);
  void Validate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) override { dragStarted = false; }

  void GenerateLine();
  /// Builds the curve anew if it lies in a zoom zone, which moves it as it opens.
  void RefreshBezier();
  void ReturnToStartPosition() { object->SetPosition(objectStartPosition); }

  /// The sampled curve, in the world.
  std::vector<Vec3> linePoints;

 private:
  Vec2 Unrestricted(Vec2 pointer) const;
  /// The point, other than the last, that is nearest along one axis alone.
  Vec2 PinTo(int axis, Vec2 pointer) const;
  void DrawLine();

  /// The curve's ends and control points, measured from `startingPointObject`.
  Vec3 startPoint{0}, startTangent{0}, endTangent{0}, endPoint{-2, 2, 0};
  /// Made where the object stands, if content gives none.
  Ref<SceneObject> startingPointObject;
  int precision = 100;
  BezierFollowType bezierFollowType = BezierFollowType::Unrestricted;
  bool drawLine = false, dontMoveOnStart = false, isInZoomZone = false;

  Vec3 objectStartPosition{0};
  bool dragStarted = false;
};
