#include "engine/render/window/offscreen.h"

#include <epoxy/gl.h>

#include <optional>

#include "engine/core/camera.h"
#include "engine/render/gpu/scene_painter.h"
#include "engine/render/window/gl_window.h"

struct Offscreen::Parts {
  GlWindow window;
  ScenePainter painter;
  std::optional<Surface> screen;
};

Offscreen::Offscreen() : parts(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw(TextureCache::Patience patience) {
  std::optional<Surface>& screen = parts->screen;
  if (!screen || screen->width != Screen::Width() || screen->height != Screen::Height()) {
    screen.emplace(Surface::Kind::Texture, Screen::Width(), Screen::Height());
  }
  parts->painter.Paint(*screen, patience);
  glFinish();
}

Bitmap Offscreen::Shot() {
  Draw();
  Bitmap shot = parts->screen->Read();
  // As on a screen, nothing shows through.
  for (uint32_t& pixel : shot.pixels) pixel |= 0xff000000;
  return shot;
}
