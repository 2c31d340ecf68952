// Canvas: the top of a tree of widgets, which it draws in hierarchy order.
#pragma once

#include "engine/render/renderer.h"

class Box;
class Camera;

/// It stands in front of its camera and covers its view, so widgets have true world positions. Only x and y are
/// scaled: z stays in world units. A canvas inside another keeps its own box and only sorts apart.
class Canvas : public Renderer {
 public:
  static void Describe(ClassInfo<Canvas>& info);

  void Validate() override;
  void OnCreate() override { FitToCamera(); }
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;

  /// Its own camera, or else that of the canvas above, or else the main one.
  Ref<Camera> ViewCamera() const;
  /// Takes effect at once.
  void SetMatch(float widthOrHeight);
  void FitToCamera();
  /// The objects that take the pointer at a world point, front first.
  std::vector<Ref<SceneObject>> HitsAt(Vec3 worldPoint) const;

  Ref<Camera> camera;
  /// The screen that content is laid out for, in canvas units.
  Vec2 referenceSize{2688, 1242};
  /// On a screen of another shape, 0 keeps the reference width, 1 its height, and 0.5 meets half way.
  float match = 1;
  /// How far in front of the camera it stands.
  float distance = 5;
  /// Leaves its place, scale and box as content gives them.
  bool inWorld = false;

 private:
  Ref<Canvas> Outer() const;

  Ref<Box> frame;
  LiveEntry<Canvas> canvasEntry;
};
