/*
 * Paints the scene into a texture through a hidden window's context. That context can be current
 * on one thread at a time, so drawing and closing first take it over, and handing it to another
 * thread needs a release on the old one.
 */
#include "engine/render/window/offscreen.h"

#include <epoxy/gl.h>

#include <optional>

#include "engine/core/camera.h"
#include "engine/render/gpu/scene_painter.h"
#include "engine/render/window/gl_window.h"

// Members are destroyed in reverse, so the painter and the surface go while the window's context
// still exists.
struct Offscreen::Parts {
  GlWindow window;
  ScenePainter painter;
  std::optional<Surface> screen;
};

Offscreen::Offscreen() : parts(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() {
  // Its textures and buffers are deleted with its context current. Should that fail, the driver frees them with it.
  try {
    TakeOver();
  } catch (const DisplayError&) {
  }
}

std::future<std::unique_ptr<Offscreen>> Offscreen::OpenAside() {
  // The future from `std::async` waits in its destructor, so dropping it early blocks the caller.
  return std::async(std::launch::async, [] {
    auto view = std::make_unique<Offscreen>();
    view->parts->window.Release();
    return view;
  });
}

std::future<void> Offscreen::CloseAside(std::unique_ptr<Offscreen> view) {
  view->TakeOver();
  view->parts->window.Release();
  return std::async(std::launch::async, [closing = std::move(view)]() mutable { closing.reset(); });
}

void Offscreen::TakeOver() {
  if (!parts->window.IsCurrent()) parts->window.MakeCurrent();
}

void Offscreen::Draw(TextureCache::Patience patience) {
  TakeOver();
  std::optional<Surface>& screen = parts->screen;
  // The surface is kept between frames and remade only when the screen's size changes.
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
