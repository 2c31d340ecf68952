// Plays the real game as a player would: by pointer and keys, on a replaced clock, with no window.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "engine/core/scene_object.h"
#include "playtest/temp_folder.h"

class Application;
class Offscreen;

/// What was expected and what was there.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  struct Options {
    int width = 1280, height = 720;
    uint64_t seed = 1;
    bool touch = false;
    /// Empty for a new folder, the checkout's content, and no pictures.
    std::filesystem::path dataFolder, contentFolder, shotsFolder;
    std::string firstScene = "consent";
  };

  explicit Driver(Options chosen);
  ~Driver();

  /// Runs script lines; see docs/playtests.md. Everything here throws a `PlayError`, also on a fault in the game.
  void Run(std::string_view lines);
  void RunFile(const std::filesystem::path& script);
  /// A script condition such as "shown Key".
  bool Holds(std::string_view condition);

  void Start();
  void Quit();
  bool IsRunning() const { return application != nullptr; }
  void Away(double seconds);
  void Step();
  void Wait(double seconds);
  /// Fails after 30 s of game time.
  void WaitUntil(const std::function<bool()>& holds, std::string_view what);

  /// Until input is taken and no puzzle part is busy.
  void WaitUntilReady();
  /// The one active object with that name or path tail.
  static Ref<SceneObject> Object(std::string_view name);
  /// The screen point of a target, which must be on screen.
  Vec2 Aim(const std::string& target);
  /// Pans or scrolls to the target first.
  Vec2 Reach(const std::string& target);
  static Vec2 ScreenPointOf(Vec3 worldPoint);

  // The raw steps, in screen pixels.
  void Press(Vec2 point);
  void Move(Vec2 point, double seconds = 0);
  void Release();
  void Zoom(float amount);
  // Whole gestures.
  void Tap(const std::string& target);
  void TapAt(Vec2 point);
  void Drag(const std::string& from, const std::string& to, double seconds = kDragSeconds);
  void Turn(const std::string& target, const std::string& pivot, float degrees);
  /// A fresh view for `shot`, so that each shot is drawn as the first frame of a new one. The first is opened while
  /// the game starts, if there is a folder for shots.
  std::unique_ptr<Offscreen> NewView();
  /// Packing and writing a shot, and closing its view, go on while the script does. What fails there fails the next
  /// shot, or the script when the game quits.
  void FinishAside(std::future<void> finishing);
  /// Forgets what was fired, heard, sent and logged.
  void BeginGesture() { happenings.clear(); }
  bool Happened(std::string_view kind, std::string_view what, bool whole = true) const;

  static constexpr double kDragSeconds = 0.4;
  Options options;
  /// For a benchmark that draws as the game goes: after each step, and once the game has quit, when what it drew
  /// with goes with it.
  std::function<void()> afterStep, afterQuit;
  /// The folder of the script that is running, for `include`.
  std::filesystem::path scriptFolder;
  /// For a test that steps into a script.
  std::function<void()> beforePress, afterRelease;

 private:
  void RunLines(std::string_view lines, const std::string& source);
  static void FailOnFaults();

  TempFolder ownDataFolder;
  std::future<std::unique_ptr<Offscreen>> comingView;
  std::future<void> finishing;
  std::unique_ptr<Application> application;
  Moment utcNow;
  Vec2 pointer{0};
  bool pressed = false;
  int includeDepth = 0;
  std::vector<std::pair<std::string, std::string>> happenings;
};
