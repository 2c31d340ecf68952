/*
 * Draws a line as one list of stroked triangles, colouring each point by its share of the whole
 * length. Draw and LocalBounds treat worldSpace in opposite ways: Draw drops the object's
 * transform, while LocalBounds brings the points into the object's space.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/stroke.h"

REGISTER_CLASS(LineRenderer, Renderer);

void LineRenderer::Describe(ClassInfo<LineRenderer>& info) {
  info.Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width)
      .Field("gradient", &LineRenderer::gradient)
      .Field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Draw(DrawList& list) {
  if (worldSpace) list.SetTransform(Mat4(1));
  std::vector<float> reached(points.size(), 0);
  for (size_t i = 1; i < points.size(); ++i) reached[i] = reached[i - 1] + Distance(points[i - 1], points[i]);
  // The count is tested first, because back() on an empty vector is undefined. A length of zero
  // would make the division below meaningless.
  if (points.size() < 2 || reached.back() <= 0 || list.PixelsPerUnit() <= 0) return;

  std::vector<Vertex> path;
  for (size_t i = 0; i < points.size(); ++i)
    path.push_back({points[i], {0, 0}, gradient.At(reached[i] / reached.back())});
  list.DrawTriangles({}, Stroke(path, width, 1 / list.PixelsPerUnit()));
}

Rect LineRenderer::LocalBounds() const {
  std::vector<Vec3> local = points;
  if (worldSpace) std::ranges::transform(local, local.begin(), [this](Vec3 point) { return object->ToLocal(point); });
  const Rect middle = BoundsOf(local);
  return Rect::Around(middle.Centre(), middle.Size() + width);
}

void LineRenderer::Simplify(float tolerance) { points = Simplified(points, tolerance); }
