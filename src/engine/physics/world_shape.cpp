/*
 * Holds one collider's shape as Box2D pieces in world coordinates, and answers point, overlap and
 * line queries on them. `AddPolygon` and `AddCircle` place the pieces and set the bounds, which
 * the point and overlap tests use for a quick refusal. `SplitIntoConvex` prepares a concave
 * outline beforehand, as Box2D polygons must be convex; the edges where its pieces join are
 * remembered in `seams`, so that `Contains` can close the hairline gaps between them.
 */
#include "engine/physics/world_shape.h"

#include <box2d/b2_collision.h>

namespace {

// The pieces are already in world coordinates, so the transforms that Box2D asks for do nothing.
const b2Transform kUnmoved(b2Vec2(0, 0), b2Rot(0));

/// How far outside a cut between two pieces a point may round, for each unit of its distance from the origin.
constexpr float kSeamSlack = 4e-6f;

/// Positive when the way a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Positive when the corners run counterclockwise: a unit square gives 2, or -2 the other way
// round.
float TwiceArea(std::span<const Vec2> corners) {
  float area = 0;
  for (size_t i = 2; i < corners.size(); ++i) area += Turn(corners[0], corners[i - 1], corners[i]);
  return area;
}

bool CrossesItself(const std::vector<Vec2>& outline) {
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    // Starts two on, since neighbouring edges share a corner. The first and last edge do too, but
    // there a turn comes out as 0, which is no crossing.
    for (size_t j = i + 2; j < count; ++j) {
      const Vec2 &a = outline[i], &b = outline[i + 1], &c = outline[j], &d = outline[(j + 1) % count];
      if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
    }
  }
  return false;
}

bool IsConvex(const std::vector<Vec2>& outline) {
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    // Corners on a straight line fail as well; `ClipEar` takes those off.
    if (Turn(outline[i], outline[(i + 1) % count], outline[(i + 2) % count]) <= 0) return false;
  }
  return true;
}

/// Takes one corner off the outline, with its triangle if it has one. False when none can go.
bool ClipEar(std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& pieces) {
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    const auto inside = [&](Vec2 p) {
      // Points equal to a corner of the triangle do not block it, but one on its edge does.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    const float turn = Turn(a, b, c);
    // An inward corner is passed over, and so is a triangle that holds another corner. A straight
    // corner, with a turn of 0, goes without leaving a piece.
    if (turn < 0 || (turn > 0 && std::ranges::any_of(outline, inside))) continue;
    if (turn > 0) pieces.push_back({a, b, c});
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

}  // namespace

void WorldShape::AddPolygon(std::span<const Vec2> corners) {
  std::vector<Vec2> placed;
  for (const Vec2& corner : corners) placed.push_back(Placed(corner));
  // A mirroring scale reverses the order of the corners, and the normals below rely on
  // counterclockwise.
  if (TwiceArea(placed) < 0) std::ranges::reverse(placed);
  // Written this way round so that NaN is refused along with a flattened shape.
  if (!(TwiceArea(placed) > 0)) return;

  // Filled by hand: the library's own setter welds near corners, and so fails on a zone that is still tiny.
  b2PolygonShape polygon;
  polygon.m_radius = 0;
  // Box2D's arrays are of fixed size, so callers must give at most `b2_maxPolygonVertices`
  // corners.
  polygon.m_count = static_cast<int>(placed.size());
  polygon.m_centroid.SetZero();
  // The first piece starts from its own corner, so that the empty bounds do not count.
  Vec2 low = polygons.empty() ? placed[0] : bounds.Min(), high = polygons.empty() ? placed[0] : bounds.Max();
  for (size_t i = 0; i < placed.size(); ++i) {
    const Vec2 edge = placed[(i + 1) % placed.size()] - placed[i];
    // An edge without length has no normal. Nothing but locals has been written so far, so the
    // shape stays as it was.
    if (edge == Vec2(0)) return;
    polygon.m_vertices[i] = ToBox2d(placed[i]);
    // Points outward: the bottom edge (1, 0) gives (0, -1).
    polygon.m_normals[i] = ToBox2d(glm::normalize(Vec2(edge.y, -edge.x)));
    polygon.m_centroid += ToBox2d(placed[i] / static_cast<float>(placed.size()));
    low = glm::min(low, placed[i]);
    high = glm::max(high, placed[i]);
  }
  // An edge that two pieces of one outline share lies inside the outline.
  unsigned ownSeams = 0;
  for (size_t k = 0; k < polygons.size(); ++k) {
    const b2PolygonShape& other = polygons[k];
    for (int i = 0; i < polygon.m_count; ++i) {
      const b2Vec2 a = polygon.m_vertices[i], b = polygon.m_vertices[(i + 1) % polygon.m_count];
      for (int j = 0; j < other.m_count; ++j) {
        const b2Vec2 c = other.m_vertices[j], d = other.m_vertices[(j + 1) % other.m_count];
        // Exact comparison works because the same corner, placed by the same matrix, gives the
        // same numbers. Bit i stands for the edge that starts at corner i, and both pieces are
        // marked.
        if ((a == d && b == c) || (a == c && b == d)) {
          ownSeams |= 1u << i;
          seams[k] |= 1u << j;
        }
      }
    }
  }
  polygons.push_back(polygon);
  seams.push_back(ownSeams);
  bounds = Rect::Between(low, high);
}

void WorldShape::AddCircle(float radius) {
  // The larger scale counts: a radius of 0.5 under a scale of 2 by 3 becomes 1.5.
  const float worldRadius = radius * std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
  // Set even for a radius of 0, so that `InnerPoint` still gives the circle's place.
  bounds = Rect::Around(Placed({}), Vec2(2 * worldRadius));
  if (!(worldRadius > 0)) return;
  circle.emplace().m_radius = worldRadius;
  circle->m_p = ToBox2d(Placed({}));
}

// The pointers lead into this shape and hold only while it is left unchanged.
std::vector<const b2Shape*> WorldShape::Pieces() const {
  std::vector<const b2Shape*> pieces;
  if (circle) pieces.push_back(&*circle);
  for (const b2PolygonShape& polygon : polygons) pieces.push_back(&polygon);
  return pieces;
}

bool WorldShape::Contains(Vec2 point) const {
  if (!bounds.Contains(point)) return false;
  if (circle && circle->TestPoint(kUnmoved, ToBox2d(point))) return true;
  // A point on the cut between two pieces of a concave outline may round to just outside both, so the cut is given a
  // few steps of rounding's slack; the outline's own edges are exact.
  const float slack = kSeamSlack * std::max({1.0f, std::abs(point.x), std::abs(point.y)});
  for (size_t k = 0; k < polygons.size(); ++k) {
    const b2PolygonShape& polygon = polygons[k];
    bool inside = true;
    for (int i = 0; i < polygon.m_count && inside; ++i) {
      const float outward = b2Dot(polygon.m_normals[i], ToBox2d(point) - polygon.m_vertices[i]);
      inside = outward <= ((seams[k] >> i & 1u) ? slack : 0.0f);
    }
    if (inside) return true;
  }
  return false;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
  if (!bounds.Overlaps(other.bounds)) return false;
  const auto theirs = other.Pieces();
  return std::ranges::any_of(Pieces(), [&](const b2Shape* own) {
    return std::ranges::any_of(
        theirs, [&](const b2Shape* piece) { return b2TestOverlap(own, 0, piece, 0, kUnmoved, kUnmoved); });
  });
}

std::optional<float> WorldShape::Cast(Vec2 from, Vec2 to) const {
  // Needed first, as Box2D's ray casts report no hit when they start inside a shape.
  if (Contains(from)) return 0;
  std::optional<float> nearest;
  for (const b2Shape* piece : Pieces()) {
    b2RayCastOutput output{};
    // The best share so far limits the next cast, so a later piece counts only if it is nearer.
    if (piece->RayCast(&output, {ToBox2d(from), ToBox2d(to), nearest.value_or(1)}, kUnmoved, 0))
      nearest = output.fraction;
  }
  return nearest;
}

Vec2 WorldShape::InnerPoint() const {
  // The middle of a U lies in its gap. Then the piece whose centre is closest to that middle
  // serves, and as pieces are convex, the mean of their corners lies inside.
  if (polygons.empty() || Contains(bounds.Centre())) return bounds.Centre();
  const auto offCentre = [&](const b2PolygonShape& piece) {
    return Distance2D(FromBox2d(piece.m_centroid), bounds.Centre());
  };
  return FromBox2d(std::ranges::min_element(polygons, {}, offCentre)->m_centroid);
}

std::vector<std::vector<Vec2>> SplitIntoConvex(std::vector<Vec2> outline) {
  if (outline.size() < 3 || CrossesItself(outline)) return {};
  // `IsConvex` and `ClipEar` take a left turn as outward, so the outline must run
  // counterclockwise.
  if (TwiceArea(outline) < 0) std::ranges::reverse(outline);
  std::vector<std::vector<Vec2>> pieces;
  while (outline.size() >= 3) {
    // A convex outline with too many corners loses them one triangle at a time until the rest fits
    // into one piece.
    if (outline.size() <= b2_maxPolygonVertices && IsConvex(outline)) {
      pieces.push_back(outline);
      break;
    }
    // Each success removes a corner, so the loop ends. On failure the pieces cut so far are thrown
    // away, and the empty result tells the caller.
    if (!ClipEar(outline, pieces)) return {};
  }
  return pieces;
}
