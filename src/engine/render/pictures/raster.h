// A picture made ready for the graphics card, with a map of where it is empty and where opaque.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"

struct Bitmap;
class PictureSource;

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

/// Pixels that start out clear without being written, so that the pages of a large buffer on which nothing is painted
/// are never touched, and take no memory.
class ClearPixels {
 public:
  ClearPixels() = default;
  /// Throws std::bad_alloc.
  explicit ClearPixels(size_t count);

  uint32_t* data() { return memory.get(); }
  const uint32_t* data() const { return memory.get(); }
  size_t size() const { return count; }
  /// Gives the memory of the pixels before `end` back to the system, as far as whole pages of it go; they read as clear
  /// afterwards, where the system allows it, and are otherwise kept. For pixels that have been copied elsewhere.
  void GiveBackBefore(size_t end);

 private:
  struct Free {
    void operator()(uint32_t* pixels) const { std::free(pixels); }
  };

  std::unique_ptr<uint32_t[], Free> memory;
  size_t count = 0;
  size_t givenBack = 0;  ///< Bytes from the start of the first whole page.
};

struct Raster {
  /// A transparent rim of this many pixels lets filtering smooth the edges of a turned picture.
  static constexpr int kRim = 1;

  /// Paints the picture at this size straight into the raster, so that its pixels are held once while it is made.
  /// Throws PictureError.
  Raster(const PictureSource& source, int width, int height);
  explicit Raster(const Bitmap& bitmap);

  /// Red, green, blue and alpha, a byte each.
  const uint8_t* Rgba() const { return reinterpret_cast<const uint8_t*>(pixels.data()); }

  int width;  ///< Without the rim, as is `height`.
  int height;
  /// The picture runs out to an edge, as a tile does: upright, it must meet its neighbour without a seam.
  bool bleeds = false;
  Coverage coverage;
  ClearPixels pixels;  ///< With the rim, bottom row first, premultiplied; see Rgba.

 private:
  /// From the drawing library's order, top row first, to the card's.
  void Finish();
};
