// What stands behind a Picture: something of a known size that can paint itself at any scale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/pictures/bitmap.h"

// The drawing library's own name for its context, declared here to keep its header out of ours.
using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier)

/// Never changes once made, so worker threads may paint it.
class PictureSource {
 public:
  enum class Kind {
    Vector,  ///< Sharp at any scale, slow to paint.
    Pixels,  ///< Gains nothing above its own size, quick to paint.
    Film,    ///< A render texture: its pixels exist only on the graphics card.
  };

  PictureSource(Kind kind, Vec2 size, std::string path = {}) : kind(kind), size(size), path(std::move(path)) {}
  virtual ~PictureSource() = default;

  /// Stretched over a new bitmap. Throws PictureError.
  Bitmap Rasterise(int width, int height) const;
  /// The same over pixels that are already there and clear, each row `stride` bytes after the one above it.
  void Rasterise(uint32_t* topLeft, int width, int height, int stride) const;
  /// Paints from (0, 0) to `size`, y down. Throws PictureError.
  virtual void Paint(cairo_t* canvas) const = 0;

  const Kind kind;
  const Vec2 size;
  const std::string path;
};

using SharedSource = std::shared_ptr<const PictureSource>;

SharedSource MakePixelSource(Bitmap bitmap, std::string path = {});
/// Throws PictureError if the polygon has no extent or lies outside the picture.
SharedSource MakeCutSource(SharedSource whole, std::vector<Vec2> polygon);
SharedSource MakeFilmSource(Vec2 size);
