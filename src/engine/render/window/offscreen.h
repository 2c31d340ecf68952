// Draws the scene with no window, for screenshots, tests and benchmarks.
#pragma once

#include <future>
#include <memory>

#include "engine/render/gpu/texture_cache.h"
#include "engine/render/pictures/bitmap.h"

/// Making one takes a fifth of a second, so keep it for several shots. It draws at the `Screen`'s size and, unless told
/// to be as brief as a window, waits for every picture. Its context is made current whenever it draws.
class Offscreen {
 public:
  /// Throws a DisplayError.
  Offscreen();
  ~Offscreen();

  /// Opens one on a thread of its own, for a caller with other work meanwhile, such as loading the game: loading the
  /// graphics driver takes much of that fifth of a second. Any thread may draw with it then, one at a time.
  static std::future<std::unique_ptr<Offscreen>> OpenAside();
  /// Lets go of its context here and closes it on a thread of its own, which ends with the future.
  static std::future<void> CloseAside(std::unique_ptr<Offscreen> view);

  /// Returns when the frame is complete.
  void Draw(TextureCache::Patience patience = TextureCache::Patience::Complete);
  Bitmap Shot();

 private:
  struct Parts;
  /// Makes its context current on this thread.
  void TakeOver();

  std::unique_ptr<Parts> parts;
};
