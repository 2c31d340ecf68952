// The screen's size, and orthographic cameras that look along z. Screen points are pixels from the bottom left.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/layers.h"

class Screen {
 public:
  static int Width() { return size.x; }
  static int Height() { return size.y; }
  static Vec2 Size() { return {size.x, size.y}; }
  static void Resize(int width, int height) { size = glm::ivec2(std::max(width, 1), std::max(height, 1)); }

 private:
  static inline Static<glm::ivec2> size{glm::ivec2(1280, 720)};
};

class Camera : public Component {
 public:
  static void Describe(ClassInfo<Camera>& info);
  /// The live camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();
  /// The live cameras, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  void OnEnable() override;
  void OnDisable() override;

  /// The pixels that it draws to.
  Rect PixelRect() const;
  /// Width over height.
  float Aspect() const;
  /// Half of the world's width and height that it sees.
  Vec2 HalfExtent() const { return {size * Aspect(), size}; }

  // The z of a screen or viewport point is its distance in front of the camera. A viewport runs from 0 to 1.
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }

  /// Half of the height that it sees, in world units.
  float size = 5;
  /// Cameras draw from the lowest order to the highest.
  float order = 0;
  Rect viewport{0, 0, 1, 1};
  LayerMask layers;
  /// With none it draws over what the earlier cameras left.
  std::optional<Color> background;
  /// Takes the screen's place while the camera draws into a texture.
  std::optional<Vec2> targetSize;
};
