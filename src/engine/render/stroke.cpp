/*
 * Turns a path into triangles, thins out paths and measures them. A stroke is one band of
 * cross-pieces, each joined to the one before it: a half circle opens it, gentle corners take a
 * single slanted piece, and sharp ones close the band and open a new one. Thinning splits the path
 * again and again at the point farthest from the straight line between its ends.
 */
#include "engine/render/stroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace {

constexpr float kSamePlace = 1e-5f;
constexpr int kCapSteps = 6;
// The cosine of the sharpest turn that still gets a pointed corner; at a sharper one two round ends meet instead.
constexpr float kSharpestCorner = 0.7f;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// Lays the line as a band, one cross-piece after another.
class Band {
 public:
  // Width 4 with feather 1 is solid to 1.5 from the middle and clear at 2.5. A line thinner than
  // its feather has no solid part: 0.5 with 1 gives 0 and 0.75.
  Band(float width, float feather) : inner(std::max(width - feather, 0.0f) / 2), outer((width + feather) / 2) {}

  void Cross(const Vertex& at, Vec2 left, Vec2 right) {
    const auto corner = [&](Vec2 offset, bool faded) {
      Vertex vertex = at;
      vertex.position += Vec3(offset, 0);
      if (faded) vertex.color.a = 0;
      return vertex;
    };
    // From left to right: clear, solid, solid, clear. Neighbouring pieces are joined by three
    // strips of two triangles, the outer two of which fade.
    const std::array next{corner(left * outer, true), corner(left * inner, false), corner(right * inner, false),
                          corner(right * outer, true)};
    // The first piece after `Open` has nothing to join, so it is only remembered.
    for (size_t i = 0; begun && i + 1 < next.size(); ++i) {
      triangles.insert(triangles.end(), {last[i], last[i + 1], next[i], last[i + 1], next[i + 1], next[i]});
    }
    last = next;
    begun = true;
  }

  void Open(const Vertex& at, Vec2 direction) {
    // Without this the new cap would be joined to the end of the previous one.
    begun = false;
    for (int step = -kCapSteps; step <= 0; ++step) CrossCap(at, direction, step);
  }

  void Close(const Vertex& at, Vec2 direction) {
    for (int step = 0; step <= kCapSteps; ++step) CrossCap(at, direction, step);
  }

  std::vector<Vertex> triangles;

 private:
  void CrossCap(const Vertex& at, Vec2 direction, int step) {
    // Steps -6 to 6 run from -90 to 90 degrees. At -6 the piece shrinks to a point behind the end,
    // at 0 it has full width, and at 6 it is a point ahead.
    const float angle = static_cast<float>(step) / kCapSteps * std::numbers::pi_v<float> / 2;
    const Vec2 ahead = direction * std::sin(angle);
    const Vec2 aside = LeftOf(direction) * std::cos(angle);
    Cross(at, ahead + aside, ahead - aside);
  }

  float inner;
  float outer;
  std::array<Vertex, 4> last;
  bool begun = false;
};

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // When both ends coincide, as in a closed loop, the distance is taken to that one place instead
  // of dividing by zero.
  const float t = lengthSquared > 0 ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0;
  return glm::distance(point, from + along * t);
}

// Adds the points that matter after the first, up to and including the last.
void AddSimplified(std::span<const Vec3> points, float tolerance, std::vector<Vec3>& kept) {
  size_t farthest = 0;
  // The floor keeps rounding errors from counting as bends when the tolerance is 0.
  float distance = std::max(tolerance, kSamePlace);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    if (const float off = DistanceToSegment(points[i], points.front(), points.back()); off > distance) {
      farthest = i;
      distance = off;
    }
  }
  if (farthest == 0) return kept.push_back(points.back());
  // Both halves share the farthest point. The first adds it as its last and the second skips it as
  // its first, so it is kept once.
  AddSimplified(points.first(farthest + 1), tolerance, kept);
  AddSimplified(points.subspan(farthest), tolerance, kept);
}

}  // namespace

std::vector<Vertex> Stroke(std::span<const Vertex> points, float width, float feather) {
  std::vector<Vertex> path(points.begin(), points.end());
  const auto samePlace = [](const Vertex& a, const Vertex& b) {
    return glm::distance(Vec2(a.position), Vec2(b.position)) < kSamePlace;
  };
  // Two neighbours in one place have no direction, and normalising would divide by zero. Depth
  // does not count here.
  path.erase(std::unique(path.begin(), path.end(), samePlace), path.end());
  if (path.size() < 2) return {};

  const auto directionFrom = [&](size_t i) { return glm::normalize(Vec2(path[i + 1].position - path[i].position)); };
  Band band(width, feather);
  band.Open(path.front(), directionFrom(0));
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    const Vec2 in = directionFrom(i - 1);
    const Vec2 out = directionFrom(i);
    if (const float turn = glm::dot(in, out); turn >= kSharpestCorner) {
      // Longer than 1, so that the band keeps its width through the bend: a `turn` of 0.8 gives
      // about 1.05.
      const Vec2 corner = LeftOf(in + out) / (1 + turn);
      band.Cross(path[i], corner, -corner);
    } else {
      band.Close(path[i], in);
      band.Open(path[i], out);
    }
  }
  band.Close(path.back(), directionFrom(path.size() - 2));
  return std::move(band.triangles);
}

std::vector<Vec3> Simplified(std::span<const Vec3> points, float tolerance) {
  if (points.size() < 3) return {points.begin(), points.end()};
  std::vector<Vec3> kept{points.front()};
  AddSimplified(points, tolerance, kept);
  return kept;
}

Rect BoundsOf(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Vec3 low = points.front();
  Vec3 high = low;
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low, high);
}
