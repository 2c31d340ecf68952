// One step of a crowd of objects, each moved by its own timed routine.
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/engine.h"

namespace {

class Pacer : public Component {
 public:
  void OnStart() override { Run(Pace()); }

 private:
  Routine Pace() {
    // The first leg starts at the centre, and each leg draws a new duration, so the routines do
    // not all end in the same step.
    for (Vec3 from(0), to(Rng().Range(-9.0f, 9.0f), Rng().Range(-5.0f, 5.0f), 0);; std::swap(from, to)) {
      co_await Over(Rng().Range(0.5f, 2.0f), [&](float t) { object->SetLocalPosition(Lerp(from, to, t)); });
    }
  }
};

void RunCrowd(benchmark::State& state, bool active) {
  Engine engine({});
  const auto crowd = SceneObject::Create("Crowd");
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Pacer", crowd)->Add<Pacer>();
  engine.Step();
  // Hidden only after a step, so that the routines get to start first. All the objects are
  // children of the crowd, so this one call covers them.
  crowd->SetActive(active);
  while (state.KeepRunning()) engine.Step();
}

void CrowdLogic(benchmark::State& state) { RunCrowd(state, true); }
void CrowdHidden(benchmark::State& state) { RunCrowd(state, false); }

}  // namespace

BENCHMARK(CrowdLogic)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
// The same count as the larger active crowd, so the two times can be compared directly.
BENCHMARK(CrowdHidden)->Arg(20000)->Unit(benchmark::kMillisecond);
