#include "engine/engine.h"

#include <malloc.h>

#include "engine/animation/animated.h"
#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/core/request.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/widgets/controls/focus.h"
#include "engine/widgets/controls/widget_pointer.h"
#include "engine/widgets/widgets.h"

namespace {

/// Pictures are rasterised into buffers of megabytes on worker threads and freed on the main one. Left to itself the
/// allocator soon serves such sizes from its per-thread heaps, which then keep the memory; in mappings of their own
/// they give it back when freed (a quarter less peak memory over the whole game, drawn).
constexpr int kOwnMappingFrom = 1 << 20;
constexpr int kTrimFrom = 32 << 20;
// The driver's and the rasterisers' threads would each be given a heap of their own, and each keeps some free memory
// that the others cannot use. The game's threads seldom allocate at once, so they share one besides the main heap.
constexpr int kHeaps = 2;
// Scenes, content and small pictures come and go in pieces of every size, and leave free memory all through the heaps,
// of which the allocator gives back only what lies at the top. The rest is given back now and then.
constexpr int64_t kStepsBetweenTrims = 600;

}  // namespace

Engine::Engine(const std::filesystem::path& contentFolder) {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  // Fixing that also fixes how soon the heap is trimmed, which would then cost a little in every frame.
  mallopt(M_TRIM_THRESHOLD, kTrimFrom);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
  Content::Mount(contentFolder);
}

Engine::~Engine() {
  Close();
  ResetStatics();
}

void Engine::Step() {
  if (paused) return;
  Clock::Advance();
  InputFeed::Apply();
  RequestState::DeliverFinished();
  Scene::RunStarts();

  Scene::RunPhysicsSteps();
  Physics::Step();
  RoutineTask::ResumeAll(Wait::Phase::Physics);

  WidgetPointer::Dispatch();
  Focus::Dispatch();
  InputCover::TakeEffect();

  Scene::RunFrames();
  DelayedCalls::RunDue();
  RoutineTask::ResumeAll(Wait::Phase::Frame);

  Animated::AdvanceAll();
  Scene::RunLateFrames();
  RoutineTask::ResumeAll(Wait::Phase::EndOfFrame);
  Scene::EndStep();
  Widgets::LayOut();
#ifdef M_MMAP_THRESHOLD
  if (++stepsSinceTrim >= kStepsBetweenTrims) {
    stepsSinceTrim = 0;
    malloc_trim(0);
  }
#endif
}

void Engine::StepInPause() {
  const bool wasPaused = std::exchange(paused, false);
  const double scale = Clock::Scale();
  Clock::SetScale(0);
  Step();
  Clock::SetScale(scale);
  paused = wasPaused;
}

void Engine::SetPaused(bool pause) {
  if (std::exchange(paused, pause) != pause) Scene::TellAll([&](Component& component) { component.OnPause(pause); });
}

void Engine::SetFocused(bool focus) {
  Scene::TellAll([&](Component& component) { component.OnFocus(focus); });
}

void Engine::Close() {
  if (std::exchange(closed, true)) return;
  Scene::Close();
  Assets::DisableAll();
  RequestState::AbandonAll();
}
