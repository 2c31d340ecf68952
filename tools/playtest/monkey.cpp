// `monkey SECONDS [SEED]`: seeded random taps, drags, zooms and back keys, mostly on things that can be hit.
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/widgets/controls/button.h"
#include "playtest/script.h"
#include "playtest/widget_targets.h"
#include "ui/dialogs/ui_manager.h"

namespace {

class Monkey {
 public:
  Monkey(Driver& played, uint64_t seed) : driver(played), random(seed) {}

  void Act() {
    const int roll = random.Range(0, 100);
    if (roll < 55) {
      driver.TapAt(Somewhere());
    } else if (roll < 90) {
      Drag();
    } else if (roll < 95) {
      driver.Run("key back");
    } else {
      driver.Zoom(random.Range(-4.0f, 4.0f));
    }
    // Mostly too quick for the last move to end.
    driver.Wait(random.Range(0, 5) == 0 ? random.Range(0.0f, 1.5f) : random.Range(0.0f, 0.15f));
  }

 private:
  void Drag() {
    driver.Press(Somewhere());
    for (int legs = random.Range(1, 4); legs > 0; --legs) driver.Move(Somewhere(), random.Range(0.0f, 0.4f));
    driver.Release();
  }

  Vec2 Somewhere() {
    const int roll = random.Range(0, 10);
    std::vector<Vec2> points;
    // Behind a dialog only its shield can be hit.
    if (roll < 7 && IsInTheRoom()) points = ColliderPoints();
    if (roll < 8 && points.empty()) points = ButtonPoints();
    std::erase_if(points, [](Vec2 point) { return !Rect::Between({}, Screen::Size()).Contains(point); });
    return points.empty() ? Screen::Size() * Vec2(random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f))
                          : random.Pick(points);
  }

  static bool IsInTheRoom() { return !UIManager::instance || UIManager::instance->IsGameplayOnlyActive(); }

  /// A point of each collider that shows: its middle or, where something covers that, a free spot of it, as far out
  /// as its edges, where a player may still hit it.
  std::vector<Vec2> ColliderPoints() {
    std::vector<Vec2> points;
    if (!Camera::Main()) return points;
    for (const Collider* collider : Physics::Colliders()) {
      if (const auto point = FreePoint(*collider)) points.push_back(Driver::ScreenPointOf({*point, 0}));
    }
    return points;
  }

  std::optional<Vec2> FreePoint(const Collider& collider) {
    const auto isFree = [&](Vec2 point) { return Physics::HitAt(point).collider == &collider; };
    const Vec2 middle = collider.InnerPoint();
    if (isFree(middle)) return middle;
    // Out to the edges: what covers a thing may leave only a strip of it free.
    constexpr float kAcross[] = {0.02f, 0.25f, 0.5f, 0.75f, 0.98f};
    const Rect bounds = collider.WorldBounds();
    std::vector<Vec2> free;
    for (const float across : kAcross) {
      for (const float up : kAcross) {
        const Vec2 point = bounds.Min() + bounds.Size() * Vec2(across, up);
        if (collider.Contains(point) && isFree(point)) free.push_back(point);
      }
    }
    return free.empty() ? std::nullopt : std::optional(random.Pick(free));
  }

  static std::vector<Vec2> ButtonPoints() {
    std::vector<Vec2> points;
    for (const Ref<Button> button : Scene::FindAll<Button>()) {
      if (const auto point = WidgetScreenPoint(*button->object)) points.push_back(*point);
    }
    return points;
  }

  Driver& driver;
  Random random;
};

}  // namespace

PLAY_LINE(monkey) {
  Monkey monkey(driver, static_cast<uint64_t>(words.NumberOr(1, driver.options.seed)) * 1'000'003 + Clock::Frame());
  for (const double end = Clock::Real() + words.Number(0); Clock::Real() < end && !Scene::WantsToQuit();) monkey.Act();
}
