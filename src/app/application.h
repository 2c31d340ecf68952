// The whole game, short of its window: the engine, the outside services and the first scene.
#pragma once

#include <filesystem>

#include "engine/engine.h"

class Application {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::string firstScene = "consent";
  };

  /// Throws when the game cannot start; the text is for the player.
  explicit Application(const Options& options);
  ~Application();

  void Step();
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool WantsToQuit() const;

 private:
  Engine engine;
};
