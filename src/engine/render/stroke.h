// The geometry of a thick line with round ends and smooth edges.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

/// Triangles for a line through the places and colours of `points`. Its edge fades out over `feather` units.
std::vector<Vertex> Stroke(std::span<const Vertex> points, float width, float feather);

/// The points without those that lie within `tolerance` of the line through the rest. The ends always stay.
std::vector<Vec3> Simplified(std::span<const Vec3> points, float tolerance);

/// The smallest upright rectangle that holds the points.
Rect BoundsOf(std::span<const Vec3> points);
