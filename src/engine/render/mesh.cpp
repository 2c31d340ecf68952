/*
 * Turns rows of points into a grid of vertices, cuts the grid into triangles, and uses these to
 * draw, to measure bounds, to catch rays and to map places in the picture to the world. The grid
 * is built anew from rows or size at each call, so a change to either shows at once. Only drawing
 * adds the feathered rim; hits and bounds stop at the sheet's own edge. Raycast walks the shared
 * list that OnEnable joins and OnDisable leaves.
 */
#include "engine/render/mesh.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/stroke.h"

namespace {

using VertexGrid = std::vector<std::vector<Vertex>>;

// Lets no ray slip between two triangles.
constexpr float kSeam = 1e-5f;

// The weights of the second and third corner, and the distance along the ray.
std::optional<Vec3> Pierce(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
  // Solves origin + t * direction = a + u * (b - a) + v * (c - a) for u, v and t. A determinant of
  // 0 means that the ray runs parallel to the triangle or the triangle has no area. Its sign is
  // not looked at, so both sides can be hit.
  const glm::mat3 frame(b - a, c - a, -direction);
  if (glm::determinant(frame) == 0) return {};
  const Vec3 hit = glm::inverse(frame) * (origin - a);
  if (hit.x >= -kSeam && hit.y >= -kSeam && hit.x + hit.y <= 1 + kSeam && hit.z >= 0) return hit;
  return {};
}

std::vector<Vertex> Triangles(const VertexGrid& grid) {
  std::vector<Vertex> corners;
  for (size_t y = 0; y + 1 < grid.size(); ++y) {
    const std::vector<Vertex>& low = grid[y];
    const std::vector<Vertex>& high = grid[y + 1];
    for (size_t x = 0; x + 1 < low.size(); ++x) {
      corners.insert(corners.end(), {low[x], low[x + 1], high[x + 1], low[x], high[x + 1], high[x]});
    }
  }
  return corners;
}

// Adds a rim that fades to nothing over `width`, which smooths the edge.
VertexGrid Feathered(VertexGrid grid, float width) {
  // The edge vertex is copied with its uv, so the rim repeats the picture's outermost colours
  // while its alpha falls to 0.
  const auto beyond = [width](Vertex edge, const Vertex& inner) {
    edge.position += Normalized(edge.position - inner.position) * width;
    edge.color.a = 0;
    return edge;
  };
  for (std::vector<Vertex>& row : grid) {
    row.push_back(beyond(row.back(), row.at(row.size() - 2)));
    row.insert(row.begin(), beyond(row[0], row[1]));
  }
  const auto rowBeyond = [&](std::vector<Vertex> edge, const std::vector<Vertex>& inner) {
    std::ranges::transform(edge, inner, edge.begin(), beyond);
    return edge;
  };
  // Rows are added after the columns, so that the new rows already have the extra end points and
  // the corners are filled too: a grid of 2 x 2 becomes 4 x 4.
  grid.push_back(rowBeyond(grid.back(), grid.at(grid.size() - 2)));
  grid.insert(grid.begin(), rowBeyond(grid[0], grid[1]));
  return grid;
}

}  // namespace

REGISTER_CLASS(Mesh, Renderer);

void Mesh::Describe(ClassInfo<Mesh>& info) {
  info.Field("image", &Mesh::image)
      .Field("texture", &Mesh::texture)
      .Field("rows", &Mesh::rows)
      .Field("size", &Mesh::size);
}

MeshHit Mesh::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  // With a direction of length 1, the third result of Pierce is a distance in world units,
  // comparable with maxDistance.
  direction = Normalized(direction);
  MeshHit nearest;
  for (const auto& [serial, mesh] : LiveEntry<Mesh>::All()) {
    if (!layers.Has(mesh->object->layer)) continue;
    const std::vector<Vertex> corners = Triangles(mesh->Grid());
    const auto inWorld = [&, &object = *mesh->object](size_t i) { return object.ToWorld(corners[i].position); };
    for (size_t i = 0; i < corners.size(); i += 3) {
      const std::optional<Vec3> hit = Pierce(origin, direction, inWorld(i), inWorld(i + 1), inWorld(i + 2));
      // `nearest` is tested before its distance, which starts at 0 and would otherwise rule out
      // every hit. On a tie the earlier mesh in the list stays.
      if (!hit || hit->z > maxDistance || (nearest && hit->z >= nearest.distance)) continue;
      const Vec2 uv = corners[i].uv * (1 - hit->x - hit->y) + corners[i + 1].uv * hit->x + corners[i + 2].uv * hit->y;
      nearest = {mesh, origin + direction * hit->z, uv, hit->z};
    }
  }
  return nearest;
}

MeshHit Mesh::Raycast(const Camera& camera, Vec2 screenPoint, LayerMask layers) {
  // The ray runs along the world's z axis, whichever way the camera is turned.
  return Raycast(camera.ScreenToWorld(Vec3(screenPoint, 0)), {0, 0, 1}, kEndless, layers);
}

void Mesh::Validate() {
  const auto fits = [this](const std::vector<Vec3>& row) {
    return row.size() >= 2 && row.size() == rows.front().size();
  };
  // An empty `rows` passes, since `fits` is then never called, and Grid falls back to the flat
  // sheet.
  if (rows.size() == 1 || !std::ranges::all_of(rows, fits)) {
    throw ContentError("a mesh needs two or more rows, each with the same number of points, two or more");
  }
}

void Mesh::OnEnable() {
  Renderer::OnEnable();
  meshEntry.Join(this);
}

void Mesh::OnDisable() {
  Renderer::OnDisable();
  meshEntry.Leave();
}

void Mesh::Draw(DrawList& list) {
  // A texture that is set wins even if its film is empty, and then nothing is drawn.
  const Picture& picture = texture ? texture->Film() : image;
  if (picture && list.PixelsPerUnit() > 0)
    list.DrawTriangles(picture, Triangles(Feathered(Grid(), 1 / list.PixelsPerUnit())));
}

Rect Mesh::LocalBounds() const {
  std::vector<Vec3> points;
  for (const Vertex& corner : Triangles(Grid())) points.push_back(corner.position);
  return BoundsOf(points);
}

Vec3 Mesh::PointAt(Vec2 uv) const {
  // The same search as a ray's, in the flat of the picture.
  const Vec3 from(glm::clamp(uv, 0.0f, 1.0f), -1);
  const std::vector<Vertex> corners = Triangles(Grid());
  const auto inPicture = [&](size_t i) { return Vec3(corners[i].uv, 0); };
  for (size_t i = 0; i < corners.size(); i += 3) {
    if (const std::optional<Vec3> hit = Pierce(from, {0, 0, 1}, inPicture(i), inPicture(i + 1), inPicture(i + 2))) {
      return object->ToWorld(corners[i].position * (1 - hit->x - hit->y) + corners[i + 1].position * hit->x +
                             corners[i + 2].position * hit->y);
    }
  }
  return object->Position();
}

std::vector<std::vector<Vertex>> Mesh::Grid() const {
  const Vec2 half = size / 2.0f;
  const std::vector<std::vector<Vec3>> flat{{{-half.x, -half.y, 0}, {half.x, -half.y, 0}},
                                            {{-half.x, half.y, 0}, {half.x, half.y, 0}}};
  const std::vector<std::vector<Vec3>>& points = rows.empty() ? flat : rows;
  // Three points in a row make two cells, so their uv.x is 0, 0.5 and 1, however far apart the
  // points lie.
  const Vec2 cells(points.front().size() - 1, points.size() - 1);
  VertexGrid grid(points.size());
  for (size_t y = 0; y < points.size(); ++y) {
    for (size_t x = 0; x < points.front().size(); ++x) grid[y].push_back({points[y].at(x), Vec2(x, y) / cells, {}});
  }
  return grid;
}
