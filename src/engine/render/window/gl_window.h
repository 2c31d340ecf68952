// A system window with an OpenGL ES 3 context: what the game's window and off-screen drawing have in common.
#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

/// The machine cannot show the game. The message is one line for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// There is no screen to open a window on.
class NoDisplayError : public DisplayError {
 public:
  using DisplayError::DisplayError;
};

/// The context is current on the thread that made it, until another is made or made current.
class GlWindow {
 public:
  /// On the player's screen, with SDL's window `flags`. Throws a DisplayError.
  GlWindow(const std::string& title, int width, int height, unsigned flags);
  /// Nowhere to be seen; it needs no screen. Throws a DisplayError.
  GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow() { Close(); }

  SDL_Window* Handle() const { return window; }
  /// Throws a DisplayError. A context made on another thread must have been let go there by `Release`.
  void MakeCurrent();
  void Release();
  bool IsCurrent() const;

 private:
  void Open(const std::string& title, int width, int height, unsigned flags);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};
