// Starting the game, and loading and drawing its heaviest level.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <map>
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

/// Opens the level's first zoom zone, where it has one.
void OpenFirstZone() {
  if (const auto zones = Scene::Find("ZoomZones/Zones")) {
    if (const auto zone = zones->GetBelow<ZoomZoneClickObject>()) zone->ForceOpenZoomZone();
  }
}

/// Goes to the level at that place in the order inside a running game.
void GoTo(Driver& game, int index) {
  LevelOrder& order = *LevelOrder::instance;
  game.BeginGesture();
  order.SpawnLevelByIndex(index, true);
  game.Run("until log LoadingFinished \n level " + order.finalLevels[index]->levelName);
}

/// Loads the current level again, and returns the milliseconds of its logic, without the game's own waits.
double Reload(Driver& game, double* longestStep = nullptr) {
  const auto start = Stopwatch::now();
  LevelManager::instance->DestroyCurrent();
  LevelManager::instance->LoadLevel(LevelManager::TypeOfLoading::ChooseLevel);
  while (LevelManager::isCurrentlyLoadingLevel) {
    const auto stepStart = Stopwatch::now();
    game.Step();
    if (longestStep) *longestStep = std::max(*longestStep, MillisecondsSince(stepStart));
  }
  return MillisecondsSince(start);
}

struct Heaviest {
  std::string toLoad, toDraw;
};

/// The levels that load and draw slowest of all, found by loading and drawing each of them once. HEAVIEST_LOAD and
/// HEAVIEST_FRAME name them instead, for a quick rerun.
const Heaviest& HeaviestLevels() {
  static const Heaviest heaviest = [] {
    Heaviest found;
    if (const char* load = std::getenv("HEAVIEST_LOAD")) found.toLoad = load;
    if (const char* frame = std::getenv("HEAVIEST_FRAME")) found.toDraw = frame;
    if (!found.toLoad.empty() && !found.toDraw.empty()) return found;
    Driver game({});
    game.Run("level 1.1");
    Offscreen view;
    double slowestLoad = 0, slowestFrame = 0;
    for (int index = 0; index < static_cast<int>(LevelOrder::instance->finalLevels.size()); ++index) {
      // The quickest of a few, as other work on the machine only ever slows one down.
      double load = 1e9, frame = 1e9;
      GoTo(game, index);
      for (int attempt = 0; attempt < 2; ++attempt) load = std::min(load, Reload(game));
      OpenFirstZone();
      game.Wait(1);
      view.Draw();
      for (int attempt = 0; attempt < 5; ++attempt) {
        game.Step();
        const auto start = Stopwatch::now();
        view.Draw();
        frame = std::min(frame, MillisecondsSince(start));
      }
      const std::string name = LevelOrder::instance->finalLevels[index]->levelName;
      if (load > slowestLoad && std::getenv("HEAVIEST_LOAD") == nullptr) slowestLoad = load, found.toLoad = name;
      if (frame > slowestFrame && std::getenv("HEAVIEST_FRAME") == nullptr) slowestFrame = frame, found.toDraw = name;
    }
    std::fprintf(stderr, "Slowest to load: %s (%.1f ms); slowest to draw with a zone open: %s (%.1f ms)\n",
                 found.toLoad.c_str(), slowestLoad, found.toDraw.c_str(), slowestFrame);
    return found;
  }();
  return heaviest;
}

/// The logic of a load, without the game's own waits; "drawn_ms" is the first frame, which waits for every picture.
void LevelLoad(benchmark::State& state) {
  const std::string level = HeaviestLevels().toLoad;
  Driver game({});
  game.Run("level " + level);
  double longestStep = 0, firstFrame = 0;
  while (state.KeepRunning()) {
    state.SetIterationTime(Reload(game, &longestStep) / 1000);
    Offscreen view;
    const auto drawStart = Stopwatch::now();
    view.Draw();
    firstFrame = MillisecondsSince(drawStart);
  }
  state.counters["longest_step_ms"] = longestStep;
  state.counters["drawn_ms"] = firstFrame;
  state.SetLabel(level);
}

/// As a player sees it: chosen in the book, every step drawn as a window draws, for two seconds after the loading ends.
void LevelLoadShown(benchmark::State& state) {
  const std::string level = HeaviestLevels().toLoad;
  Driver game({});
  Offscreen view;
  game.afterStep = [&] { view.Draw(TextureCache::Patience::Brief); };
  double longestFrame = 0, loading = 0;
  while (state.KeepRunning()) {
    game.Run("menu " + level);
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
  state.SetLabel(level);
}

void LevelFrame(benchmark::State& state) {
  const std::string level = HeaviestLevels().toDraw;
  Driver game({});
  game.Run("level " + level);
  OpenFirstZone();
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
  state.SetLabel(level);
}

/// A returning player, from nothing to the drawn book.
void LaunchToMenu(benchmark::State& state) {
  while (state.KeepRunning()) {
    Driver game({});
    game.Run("menu " + HeaviestLevels().toLoad);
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

/// A play script, drawn every `stepsPerDrawing` steps (never, for 0) as a window draws, which waits for a picture only
/// briefly, with its speed and its peak memory. A game that quits closes its window and gives back what its heap held,
/// as a process that ends does, so that the next start is measured as a new launch.
void Play(benchmark::State& state, const fs::path& script, int64_t stepsPerDrawing) {
  int64_t steps = 0;
  const bool restarted = RestartPeak();
  while (state.KeepRunning()) {
    std::optional<Offscreen> view;
    Driver game({});
    game.afterQuit = [&] {
      view.reset();
      malloc_trim(0);
    };
    game.afterStep = [&] {
      if (stepsPerDrawing > 0 && !view) view.emplace();
      if (++steps; view && steps % stepsPerDrawing == 0) view->Draw(TextureCache::Patience::Brief);
    };
    game.RunFile(script);
  }
  state.counters["game_seconds"] = benchmark::Counter(steps * Clock::kStep, benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMegabytes(restarted);
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;  // In kB.
  }
  return 0;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// 200 loads, each drawn, in rounds that take one level of every world in turn, with the memory after each round. What
/// a level holds goes with it, so once the caches have filled in the first rounds, the memory stays flat.
void LevelLoads(benchmark::State& state) {
  constexpr int kLoads = 200;
  Driver game({});
  game.Run("level 1.1");
  Offscreen view;
  std::map<std::string, std::vector<int>> worlds;  // The places of its levels in the order, by the world's number.
  const auto& levels = LevelOrder::instance->finalLevels;
  for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
    const std::string& name = levels[index]->levelName;
    worlds[name.substr(0, name.find('.'))].push_back(index);
  }
  std::vector<std::pair<double, double>> afterRound;  // Resident and heap megabytes.
  while (state.KeepRunning()) {
    for (int load = 0; load < kLoads; ++load) {
      const int round = load / static_cast<int>(worlds.size());
      const auto& world = std::next(worlds.begin(), load % static_cast<int>(worlds.size()))->second;
      GoTo(game, world[round % world.size()]);
      view.Draw();
      if ((load + 1) % worlds.size() == 0 || load + 1 == kLoads) {
        afterRound.emplace_back(ResidentMegabytes(), HeapMegabytes());
        state.counters[fmt::format("rss_MB_{}", load + 1)] = afterRound.back().first;
      }
    }
  }
  // Grown from the end of the second round to the last load.
  state.counters["worlds"] = static_cast<double>(worlds.size());
  state.counters["rss_growth_MB"] = afterRound.back().first - afterRound.at(1).first;
  state.counters["heap_growth_MB"] = afterRound.back().second - afterRound.at(1).second;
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
BENCHMARK(LevelLoads)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(LaunchToMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
