// LineRenderer: a thick line with round ends through a list of points.
#pragma once

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

class LineRenderer : public Renderer {
 public:
  static void Describe(ClassInfo<LineRenderer>& info);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;
  /// Drops the points that lie within `tolerance` of the line through the others.
  void Simplify(float tolerance);

  std::vector<Vec3> points;
  /// In the same units as the points.
  float width = 0.1f;
  /// From the first point to the last, by length.
  Gradient gradient;
  /// The points are places in the world, whatever becomes of the object.
  bool worldSpace = false;
};
