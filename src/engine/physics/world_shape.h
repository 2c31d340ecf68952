// A collider's shape where it stands now, as convex pieces with no skin. Private to this folder.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

class WorldShape {
 public:
  WorldShape(const Mat4& placement, Vec2 localOffset, Vec2 ownMeasures)
      : matrix(placement), offset(localOffset), measures(ownMeasures) {}

  bool IsStill(const Mat4& placement, Vec2 localOffset, Vec2 ownMeasures) const {
    return matrix == placement && offset == localOffset && measures == ownMeasures;
  }
  /// Convex, in the collider's own units. One that has no area in the world is left out.
  void AddPolygon(std::span<const Vec2> corners);
  void AddCircle(float radius);

  bool Contains(Vec2 point) const;
  bool Overlaps(const WorldShape& other) const;
  /// How far along the line, from 0 to 1, it is first met.
  std::optional<float> Cast(Vec2 from, Vec2 to) const;
  Vec2 InnerPoint() const;
  std::vector<const b2Shape*> Pieces() const;

  Rect bounds;
  std::vector<b2PolygonShape> polygons;
  /// For each polygon, a bit for each edge that it shares with another piece of the same outline.
  std::vector<unsigned> seams;
  std::optional<b2CircleShape> circle;

 private:
  Vec2 Placed(Vec2 local) const { return matrix * Vec4(local + offset, 0, 1); }

  Mat4 matrix;
  Vec2 offset, measures;
};

/// Cuts an outline into convex pieces of at most eight corners. Empty when it crosses itself or has no area.
std::vector<std::vector<Vec2>> SplitIntoConvex(std::vector<Vec2> outline);
