#include "engine/render/window/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace {

constexpr std::string_view kUnseenDriver = "offscreen";

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void StartUnseenVideo() {
  // Left to itself SDL would take over Ctrl+C, and nobody reads its events here.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kUnseenDriver.data(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw DisplayError(fmt::format("Cannot draw off screen: {}", SDL_GetError()));
}

bool HoldDriver() {
  StartUnseenVideo();
  AskForGles3();
  return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

GlWindow::GlWindow(const std::string& title, int width, int height, unsigned flags) {
  // With neither there is no Wayland server, and the attempt to reach one would print an error of its own.
  if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SDL_GetError());
  // With no screen SDL falls back on a driver that shows nothing, and the game would seem to hang.
  if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == kUnseenDriver || driver == "dummy") {
    Close();
    throw NoDisplayError("no screen was found");
  }
  Open(title, width, height, flags);
}

GlWindow::GlWindow() {
  StartUnseenVideo();
  // Mesa loses memory each time it is unloaded, so one more hold on it lasts for the rest of the process.
  [[maybe_unused]] static const bool kHeld = HoldDriver();
  Open("", 1, 1, SDL_WINDOW_HIDDEN);
}

void GlWindow::Open(const std::string& title, int width, int height, unsigned flags) {
  AskForGles3();
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags | SDL_WINDOW_OPENGL);
  if (window) context = SDL_GL_CreateContext(window);
  if (context) return;
  const std::string cause = SDL_GetError();
  Close();
  throw DisplayError(
      fmt::format("The game needs OpenGL ES 3, which this machine does not offer ({}). On Debian, install "
                  "libgl1-mesa-dri, libegl1 and libgles2.",
                  cause));
}

void GlWindow::MakeCurrent() {
  if (SDL_GL_MakeCurrent(window, context) != 0) throw DisplayError(fmt::format("Cannot draw: {}", SDL_GetError()));
}

void GlWindow::Release() { SDL_GL_MakeCurrent(window, nullptr); }

bool GlWindow::IsCurrent() const { return SDL_GL_GetCurrentContext() == context; }

void GlWindow::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
