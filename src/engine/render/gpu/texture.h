// Pixels on the graphics card: textures to draw with, and surfaces to draw onto.
#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/render/pictures/bitmap.h"
#include "engine/render/pictures/raster.h"

class Texture {
 public:
  /// Takes the raster's pixels onto the card; what the raster held is gone afterwards.
  explicit Texture(Raster&& raster);
  /// Without contents or rim, for a Surface.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// The largest side a raster may have on this card.
  static int MaxSide();

  /// The texture coordinates of a place in the picture.
  Vec2 Coordinates(Vec2 uv) const { return (uv * size + rim) / (size + 2 * rim); }

  unsigned id = 0;
  Vec2 size;  ///< In pixels, without the rim.
  float rim = 0;
  bool bleeds = true;
  Coverage coverage{.opaque = {}, .blended = {Patch{}}};
};

/// The window itself, or a texture of the same kind that can be drawn with afterwards.
class Surface {
 public:
  enum class Kind { Window, Texture };

  Surface(Kind kind, int width, int height);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  /// Makes it the one that drawing goes to.
  void Bind() const;
  void Clear(Color color) const;
  Bitmap Read() const;

  /// Null for the window.
  const Texture* Contents() const { return texture.get(); }
  /// A second surface of the same size, for the mask in force.
  Surface& MaskSurface();
  /// Counts a frame, and gives the mask's memory back once that many have passed without a call to MaskSurface.
  void ReleaseMaskUnusedFor(int frames);
  bool HoldsMask() const { return mask != nullptr; }

  const int width;
  const int height;

 private:
  unsigned framebuffer = 0;
  std::unique_ptr<Texture> texture;
  std::unique_ptr<Surface> mask;
  int framesWithoutMask = 0;
};
