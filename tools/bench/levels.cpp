// Starting the game, and loading and drawing its heaviest level.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "app/build_info.h"
#include "engine/core/scene.h"
#include "engine/render/window/offscreen.h"
#include "level/level_order.h"
#include "level/zones/zoom_zone_controller.h"
#include "playtest/driver.h"
#include "scene/interactables/zoom_zone_click_object.h"

namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The one whose own files are largest.
std::string HeaviestLevel() {
  std::pair<uintmax_t, std::string> heaviest;
  for (const auto& level : fs::directory_iterator(fs::path(kSourceFolder) / "content/levels")) {
    uintmax_t bytes = 0;
    for (const auto& file : fs::recursive_directory_iterator(level))
      bytes += file.is_regular_file() ? file.file_size() : 0;
    heaviest = std::max(heaviest, {bytes, level.path().filename()});
  }
  return heaviest.second;
}

/// The logic of a load, without the game's own waits; "drawn_ms" is the first frame, which waits for every picture.
void LevelLoad(benchmark::State& state) {
  Driver game({});
  game.Run("level " + HeaviestLevel());
  double longestStep = 0, firstFrame = 0;
  while (state.KeepRunning()) {
    const auto start = Stopwatch::now();
    LevelManager::instance->DestroyCurrent();
    LevelManager::instance->LoadLevel(LevelManager::TypeOfLoading::ChooseLevel);
    while (LevelManager::isCurrentlyLoadingLevel) {
      const auto stepStart = Stopwatch::now();
      game.Step();
      longestStep = std::max(longestStep, MillisecondsSince(stepStart));
    }
    state.SetIterationTime(MillisecondsSince(start) / 1000);
    Offscreen view;
    const auto drawStart = Stopwatch::now();
    view.Draw();
    firstFrame = MillisecondsSince(drawStart);
  }
  state.counters["longest_step_ms"] = longestStep;
  state.counters["drawn_ms"] = firstFrame;
  state.SetLabel(HeaviestLevel());
}

/// As a player sees it: chosen in the book, every step drawn as a window draws, for two seconds after the loading ends.
void LevelLoadShown(benchmark::State& state) {
  Driver game({});
  Offscreen view;
  game.afterStep = [&] { view.Draw(TextureCache::Patience::Brief); };
  double longestFrame = 0, loading = 0;
  while (state.KeepRunning()) {
    game.Run("menu " + HeaviestLevel());
    const auto start = Stopwatch::now();
    LevelManager::instance->LoadLevel(LevelManager::TypeOfLoading::ChooseLevel);
    const auto frame = [&] {
      const auto frameStart = Stopwatch::now();
      game.Step();
      longestFrame = std::max(longestFrame, MillisecondsSince(frameStart));
    };
    while (LevelManager::isCurrentlyLoadingLevel) frame();
    loading = MillisecondsSince(start);
    for (int i = 0; i < 2 / Clock::kStep; ++i) frame();
    state.SetIterationTime(loading / 1000);
  }
  state.counters["longest_frame_ms"] = longestFrame;
  state.SetLabel(HeaviestLevel());
}

void LevelFrame(benchmark::State& state) {
  Driver game({});
  game.Run("level " + HeaviestLevel());
  if (const auto zone = Scene::Find("ZoomZones/Zones")->GetBelow<ZoomZoneClickObject>()) zone->ForceOpenZoomZone();
  game.Wait(1);
  Offscreen view;
  view.Draw();
  double logic = 0;
  while (state.KeepRunning()) {
    const auto start = Stopwatch::now();
    game.Step();
    logic += MillisecondsSince(start);
    view.Draw();
  }
  state.counters["logic_ms"] = benchmark::Counter(logic, benchmark::Counter::kAvgIterations);
  state.SetLabel(HeaviestLevel());
}

/// A returning player, from nothing to the drawn book.
void LaunchToMenu(benchmark::State& state) {
  while (state.KeepRunning()) {
    Driver game({});
    game.Run("menu " + HeaviestLevel());
    Offscreen().Draw();
  }
}

/// Lets the peak of memory start again from what is held now, so that each run measures its own; false where the
/// system keeps one peak for the whole process.
bool RestartPeak() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush); }

/// The peak of memory since RestartPeak, or else since the start.
double PeakMegabytes(bool restarted) {
  std::ifstream status("/proc/self/status");
  for (std::string line; restarted && std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // In kB.
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A play script, drawn every `stepsPerDrawing` steps (never, for 0), with its speed and its peak memory.
void Play(benchmark::State& state, const fs::path& script, int64_t stepsPerDrawing) {
  int64_t steps = 0;
  const bool restarted = RestartPeak();
  while (state.KeepRunning()) {
    std::optional<Offscreen> view;
    Driver game({});
    if (stepsPerDrawing > 0) view.emplace();
    game.afterStep = [&] {
      if (++steps; view && steps % stepsPerDrawing == 0) view->Draw();
    };
    game.RunFile(script);
  }
  state.counters["game_seconds"] = benchmark::Counter(steps * Clock::kStep, benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMegabytes(restarted);
}

/// The whole game, drawn as often as the argument says.
void Campaign(benchmark::State& state) {
  Play(state, fs::path(kSourceFolder) / "tests/walkthroughs/campaign.play", state.range(0));
}

/// One level's walkthrough, drawn every step: a quicker look at one part of the campaign.
void Walkthrough(benchmark::State& state, const fs::path& script) { Play(state, script, 1); }

const bool kWalkthroughsRegistered = [] {
  std::vector<fs::path> scripts;
  for (const auto& file : fs::directory_iterator(fs::path(kSourceFolder) / "tests/walkthroughs")) {
    if (file.path().extension() == ".play" && file.path().stem() != "campaign") scripts.push_back(file.path());
  }
  std::ranges::sort(scripts);
  for (const fs::path& script : scripts) {
    benchmark::RegisterBenchmark(("Walkthrough/" + script.stem().string()).c_str(), Walkthrough, script)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  return true;
}();

}  // namespace

BENCHMARK(Campaign)->Arg(0)->Arg(60)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(LevelLoadShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LaunchToMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
