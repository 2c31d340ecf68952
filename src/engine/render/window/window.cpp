/*
 * Runs the game in a system window. Each pass of the loop takes the waiting events, asks the pacer
 * how many logic steps the elapsed time is worth, runs them and draws once, or sleeps if none is
 * due. Window events keep the screen size, the surface and the pause state up to date, and the
 * rest go to the game's input.
 */
#include "engine/render/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/camera.h"
#include "engine/render/gpu/scene_painter.h"
#include "engine/render/window/input_events.h"
#include "engine/render/window/step_pacer.h"

namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

unsigned FlagsFor(const Window::Options& options) {
  return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Returns null if SDL cannot make it. The caller owns the result and must free it.
SDL_Cursor* MakeCursor(const Cursor& cursor) {
  const Bitmap bitmap = cursor.picture.ToBitmap();
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return nullptr;
  // SDL's cursors are not premultiplied.
  auto* pixel = static_cast<uint32_t*>(image->pixels);
  const auto byte = [](float value) { return static_cast<uint8_t>(RoundToInt(value * 255)); };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Color color = bitmap.At(x, y);
      *pixel++ = SDL_MapRGBA(image->format, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    }
  }
  SDL_Cursor* made = SDL_CreateColorCursor(image, RoundToInt(cursor.hotSpot.x), RoundToInt(cursor.hotSpot.y));
  // SDL has copied the pixels into the cursor by now.
  SDL_FreeSurface(image);
  return made;
}

}  // namespace

Window::Window(const Options& options)
    : window(options.title, options.width, options.height, FlagsFor(options)),
      painter(std::make_unique<ScenePainter>()) {
  // The game's input mirrors touches and the mouse itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(window.Handle(), kMinWidth, kMinHeight);
  // Asks for swaps that wait for the display, so that drawing does not run ahead of it.
  SDL_GL_SetSwapInterval(1);
  // The game can be played without a gamepad, so a failure is only logged.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepads: {}", SDL_GetError());
  // Makes the first surface, without which `Draw` would have nothing to paint on.
  FollowSize();
}

Window::~Window() {
  SDL_FreeCursor(systemCursor);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Window::Run(const Game& game) {
  using Seconds = std::chrono::duration<double>;
  StepPacer pacer;
  auto last = std::chrono::steady_clock::now();
  while (!closed && !game.wantsToQuit()) {
    if (minimised) {
      // Sleeps until something happens. With a null argument the event stays in the queue, for
      // `TakeEvents` to read.
      SDL_WaitEvent(nullptr);
      // Time spent minimised must not count as owed steps.
      last = std::chrono::steady_clock::now();
    }
    TakeEvents(game);
    // The events just taken may have minimised the window; then the loop goes back to waiting
    // without a step or a drawing.
    if (minimised) continue;
    const auto now = std::chrono::steady_clock::now();
    const int steps = pacer.StepsAfter(Seconds(now - std::exchange(last, now)).count());
    // A step may ask to quit, and the remaining ones must not run after that.
    for (int i = 0; i < steps && !game.wantsToQuit(); ++i) game.step();
    if (steps > 0) {
      Draw();
    } else {
      // No step means that nothing has changed, so the last frame stays up and the processor
      // rests.
      std::this_thread::sleep_for(Seconds(pacer.SecondsToNextStep()));
    }
  }
}

void Window::TakeEvents(const Game& game) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      closed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      TakeWindowEvent(event.window, game);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
      // Holding the key down sends repeats, which would flip the mode back and forth.
      if (!event.key.repeat) ToggleFullScreen();
    } else {
      FeedInput(event, pixelsPerPoint);
    }
  }
}

void Window::TakeWindowEvent(const SDL_WindowEvent& event, const Game& game) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return FollowSize();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      // Restoring and maximising both bring the window back, so either one ends the pause.
      minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
      return game.setPaused(minimised);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return game.setFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    default:
      return;
  }
}

void Window::FollowSize() {
  glm::ivec2 pixels(0);
  glm::ivec2 points(0);
  SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
  // Must come before the next lines, which read the new size from `Screen`.
  Screen::Resize(pixels.x, pixels.y);
  // 1600 pixels across 800 points give 2. The lower limit of 1 avoids dividing by zero.
  pixelsPerPoint = Screen::Size() / Vec2(glm::max(points, 1));
  surface = std::make_unique<Surface>(Surface::Kind::Window, Screen::Width(), Screen::Height());
}

void Window::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window.Handle(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::ShowCursor() {
  if (cursor == Cursor::Wanted()) return;
  // Stored before the cursor is made, so that a picture that fails is not tried again every frame.
  cursor = Cursor::Wanted();
  SDL_Cursor* next = nullptr;
  if (cursor.picture) Faults::Guard(nullptr, [&] { next = MakeCursor(cursor); });
  SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
  // Freed only after its successor is set, as SDL would otherwise fall back to the default cursor
  // in between.
  SDL_FreeCursor(std::exchange(systemCursor, next));
}

void Window::Draw() {
  ShowCursor();
  // Brief, unlike the default for off-screen drawing, which waits for every picture: a window must
  // keep its pace.
  painter->Paint(*surface, TextureCache::Patience::Brief);
  SDL_GL_SwapWindow(window.Handle());
}
