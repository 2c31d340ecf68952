// What a Renderer draws into: pictures and triangles, back to front.
#pragma once

#include <span>

#include "engine/core/geometry.h"

struct Look;
class Picture;

/// A corner of a triangle. `uv` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
struct Vertex {
  Vec3 position{0, 0, 0};
  Vec2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

/// Places are in the space of the current transform, y up. An empty Picture draws as plain white.
///
/// A renderer gets the list with its own transform, colour, material and sprite masks in force, and need not restore
/// what it sets.
class DrawList {
 public:
  /// From the space of the following calls to the world.
  virtual void SetTransform(const Mat4& localToWorld) = 0;
  /// The look of the following calls, on top of the renderer's own; null for none.
  virtual void SetMaterial(const Look* material) = 0;
  /// How many pixels of the screen one unit of the current transform covers: the scale to paint text at.
  virtual float PixelsPerUnit() const = 0;

  /// Stretches a whole picture over a rectangle. A negative width or height mirrors it.
  virtual void Draw(const Picture& picture, Rect where, Color color) = 0;
  /// The same for the part of a picture within `uv`, for slices. `detail` is how many units one pixel of the picture
  /// should be sharp at; give all slices of a picture the same.
  virtual void DrawPart(const Picture& picture, Rect where, Rect uv, Color color, float detail) = 0;
  /// Three vertices to a triangle, seen from both sides.
  virtual void DrawTriangles(const Picture& picture, std::span<const Vertex> vertices) = 0;

  /// Until the matching pop, nothing is drawn outside the rectangle (its upright bounds on screen). Clips nest.
  virtual void PushClip(Rect rect) = 0;
  virtual void PopClip() = 0;
  /// Until the matching pop, what is drawn is multiplied by the alpha of a picture stretched over `where`, and by
  /// `alpha`. Of nested masks only the innermost has its shape; the others clip to their rectangles.
  virtual void PushMask(const Picture& shape, Rect where, float alpha) = 0;
  virtual void PopMask() = 0;

 protected:
  ~DrawList() = default;
};
