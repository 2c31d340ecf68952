// A picture made ready for the graphics card, with a map of where it is empty and where opaque.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

struct Bitmap;

/// A rectangle of a picture, (0, 0) being its bottom left and (1, 1) its top right.
struct Patch {
  Vec2 low{0, 0};
  Vec2 high{1, 1};
};

/// Where a large picture needs drawing. Filling pixels is what a frame costs without a graphics card, so empty parts
/// are left out and opaque ones are drawn without blending.
struct Coverage {
  std::vector<Patch> opaque;
  std::vector<Patch> blended;
};

struct Raster {
  /// A transparent rim of this many pixels lets filtering smooth the edges of a turned picture.
  static constexpr int kRim = 1;

  explicit Raster(const Bitmap& bitmap);

  int width;  ///< Without the rim, as is `height`.
  int height;
  /// The picture runs out to an edge, as a tile does: upright, it must meet its neighbour without a seam.
  bool bleeds;
  Coverage coverage;
  std::vector<uint8_t> rgba;  ///< With the rim, bottom row first, premultiplied.
};
