// The whole game, short of its window: the engine, the outside services and the first scene.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/engine.h"

class Platform;

class Application {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::string firstScene = "consent";
    /// Lets the game open links and use the clipboard and the desktop's language.
    bool onDesktop = false;
  };

  /// Throws when the game cannot start; the text is for the player.
  explicit Application(const Options& options);
  ~Application();

  void Step();
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool WantsToQuit() const;

 private:
  /// The game starts, and resumes, only when the player has answered a notification that has come due.
  enum class Resuming { No, Asking, Answered };

  void FinishResuming();
  /// Stores the step's changes; when that starts to fail, the player hears it once.
  void Commit();

  Engine engine;
  std::unique_ptr<Platform> platform;
  Resuming resuming = Resuming::No;
};
