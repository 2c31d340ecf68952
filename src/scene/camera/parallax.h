// Layers of scenery that give depth by moving at their own rate with the view.
#pragma once

#include "engine/core/camera.h"
#include "scene/interactables/interactable_object.h"

/// Follows the main camera's place and zoom. With a factor of 0 it stays in the world, with 1 it stays on the screen.
class ParallaxLayer : public Component {
 public:
  static void Describe(ClassInfo<ParallaxLayer>& info);
  void OnStart() override;
  void OnLateFrame() override;

 private:
  float CalculateScale(float newSize) const { return 1 + sizeParallax * (newSize / referenceSize - 1); }
  Vec2 CalculatePosition(float newSize, Vec2 cameraPosition) const;

  float xParallax = 0.2f, yParallax = 0.2f, sizeParallax = 0.2f;

  Ref<Camera> camera;
  float referenceSize = 1;
};

/// Moves sideways by a share of each move of a camera.
class ParallaxMove : public Component {
 public:
  static void Describe(ClassInfo<ParallaxMove>& info);
  void OnStart() override;
  void OnFrame() override;

  float speedCoefficient = 0;

 private:
  /// The main camera, unless content names another.
  Ref<SceneObject> cameraTransform;
  Vec3 lastPosition{0};
};

/// An area whose drags pan a camera sideways between two limits.
class ParallaxCameraObject : public InteractableObject {
 public:
  static void Describe(ClassInfo<ParallaxCameraObject>& info);
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;

 private:
  Ref<SceneObject> cameraTransform;
  float limitLeft = 0, limitRight = 0;

  Vec3 mouseStartPosition{0}, objectStartPosition{0};
};
