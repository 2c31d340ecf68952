// The engine as a whole: one run of it, and the order of a step. Only one exists at a time.
#pragma once

#include <filesystem>

class Engine {
 public:
  explicit Engine(const std::filesystem::path& contentFolder);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Closes, and puts every `Static` back to its first value.
  ~Engine();

  /// One sixtieth of a second of logic. Nothing happens while paused.
  void Step();
  /// A step with game time held, for something that must answer the player before the pause may end.
  void StepInPause();
  void SetPaused(bool pause);
  bool IsPaused() const { return paused; }
  void SetFocused(bool focus);
  /// Runs the quit, disable and destroy callbacks. For an owner whose services must outlast those.
  void Close();

 private:
  bool paused = false, closed = false;
  int64_t stepsSinceTrim = 0;
};
