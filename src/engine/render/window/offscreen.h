// Draws the scene with no window, for screenshots, tests and benchmarks.
#pragma once

#include <memory>

#include "engine/render/gpu/texture_cache.h"
#include "engine/render/pictures/bitmap.h"

/// Making one takes a fifth of a second, so keep it for several shots. It draws at the `Screen`'s size and, unless told
/// to be as brief as a window, waits for every picture.
class Offscreen {
 public:
  /// Throws a DisplayError.
  Offscreen();
  ~Offscreen();

  /// Returns when the frame is complete.
  void Draw(TextureCache::Patience patience = TextureCache::Patience::Complete);
  Bitmap Shot();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};
