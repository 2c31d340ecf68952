// The game's window: it shows the scene and takes the player's input.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/cursor.h"
#include "engine/render/window/gl_window.h"

class ScenePainter;
class Surface;
struct SDL_Cursor;
struct SDL_WindowEvent;

class Window {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
  };

  /// What the window drives.
  struct Game {
    std::function<void()> step;
    std::function<void(bool)> setPaused;
    std::function<void(bool)> setFocused;
    std::function<bool()> wantsToQuit;
  };

  /// Sets the `Screen`'s size. Throws a DisplayError.
  explicit Window(const Options& options);
  ~Window();

  /// Until the player closes it or the game wants to quit.
  void Run(const Game& game);

 private:
  void TakeEvents(const Game& game);
  void TakeWindowEvent(const SDL_WindowEvent& event, const Game& game);
  void FollowSize();
  void ToggleFullScreen();
  void ShowCursor();
  void Draw();

  GlWindow window;
  std::unique_ptr<ScenePainter> painter;
  std::unique_ptr<Surface> surface;
  Vec2 pixelsPerPoint{1, 1};
  Cursor cursor;
  SDL_Cursor* systemCursor = nullptr;
  bool minimised = false;
  bool closed = false;
};
