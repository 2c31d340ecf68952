// One whole frame of a crowd of half-transparent sprites: stepped, drawn and finished.
#include <benchmark/benchmark.h>

#include "engine/core/camera.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/window/offscreen.h"

namespace {

constexpr int kSpriteSide = 32;

// Moves its sprite back and forth between two random points for ever, so that the picture changes
// in every frame.
class Drifter : public Component {
 public:
  void OnStart() override { Run(Drift()); }

 private:
  Vec3 Somewhere() const { return {Rng().Range(-6.0f, 6.0f), Rng().Range(-3.3f, 3.3f), 0}; }

  Routine Drift() {
    // The swap comes after a leg has ended, so the next one starts where the sprite stands and
    // nothing jumps. The lambda may hold references, as both points live in the routine's frame.
    for (Vec3 from = Somewhere(), to = Somewhere();; std::swap(from, to)) {
      co_await Over(Rng().Range(0.5f, 2.0f), [&](float t) { object->SetLocalPosition(Lerp(from, to, t)); });
    }
  }
};

void CrowdDrawn(benchmark::State& state) {
  Engine engine({});
  Offscreen view;
  const auto camera = SceneObject::Create("Camera")->Add<Camera>();
  camera->object->SetPosition({0, 0, -10});
  // One pixel of the picture to one of the screen.
  camera->size = Screen::Size().y / 2 / kArtPixelsPerUnit;

  Bitmap square(kSpriteSide, kSpriteSide);
  std::ranges::fill(square.pixels, 0xffd08040);
  const Picture picture(std::move(square));
  for (int i = 0; i < state.range(0); ++i) {
    const auto sprite = SceneObject::Create("Drifter")->Add<Sprite>();
    sprite->image = picture;
    sprite->SetAlpha(0.5f);
    sprite->object->Add<Drifter>();
  }
  // One frame before the timing starts, so that first-time work is not measured.
  engine.Step();
  view.Draw();
  while (state.KeepRunning()) {
    engine.Step();
    view.Draw();
  }
}

}  // namespace

BENCHMARK(CrowdDrawn)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
