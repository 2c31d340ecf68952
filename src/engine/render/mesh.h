// Mesh: a picture stretched over triangles, which a ray can hit. The pages of the menu's book are such.
#pragma once

#include <limits>
#include <optional>

#include "engine/core/layers.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

class Camera;
class Mesh;
class RenderTexture;

struct MeshHit {
  Ref<Mesh> mesh;
  Vec3 point{0};
  /// The place in the mesh's picture: (0, 0) is its bottom left, (1, 1) its top right.
  Vec2 uv{0};
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(mesh); }
};

/// A sheet whose points lie in rows and columns, over which the picture is spread evenly.
class Mesh : public Renderer {
 public:
  static constexpr float kEndless = std::numeric_limits<float>::infinity();

  static void Describe(ClassInfo<Mesh>& info);
  /// The nearest hit on a live mesh, from either side.
  static MeshHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = kEndless,
                         LayerMask layers = LayerMask::Hittable());
  /// The same along a camera's line of sight through a screen point.
  static MeshHit Raycast(const Camera& camera, Vec2 screenPoint, LayerMask layers = LayerMask::Hittable());

  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;

  /// Where in the world a place of its picture lies.
  Vec3 PointAt(Vec2 uv) const;

  Picture image;
  /// Shown in place of `image`.
  Ref<RenderTexture> texture;
  /// From the bottom row to the top, each from left to right. With none it is a flat sheet of `size` units.
  std::vector<std::vector<Vec3>> rows;
  Vec2 size{1, 1};

 private:
  std::vector<std::vector<Vertex>> Grid() const;

  LiveEntry<Mesh> meshEntry;
};
