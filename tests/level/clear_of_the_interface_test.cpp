// What a level still asks the player to touch lies clear of the bar, the buttons, the coin counter and the top and
// bottom of the screen: in the view
// that the level opens with, in the view that each close-up leaves when it closes, and in a view that the level glides
// to by itself. Levels are found by their
// folders and played both by their walkthroughs and by their hints alone, so a new level needs no entry.
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/widgets/box.h"
#include "level/level_views.h"
#include "support/walkthroughs.h"

namespace {

/// What lies over the level and takes its own presses.
constexpr std::array<std::string_view, 5> kInterface{"Inventory/Strap", "GamePlayMenu/SettingsButton",
                                                     "GamePlayMenu/HelpButton", "GamePlayMenu/DisableTutorialButton",
                                                     "GamePlayMenu/CoinsButton"};
/// The aquarium, which every level ends at.
constexpr std::string_view kAquarium = "AquariumDropSpotScene";
/// The share of a thing's tap area on screen that the interface may hide: an outline's worth.
constexpr float kMostHidden = 0.1f;
/// The share of a thing's tap area that the top or the bottom of the screen may cut off: a thing that stands on the
/// edge looks cut, even when the rest of it is easily hit.
constexpr float kMostCut = 0.02f;

float AreaOf(const Rect& rect) { return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f); }

Rect Intersection(const Rect& a, const Rect& b) {
  return Rect::Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

Rect ScreenRectOf(const Camera& camera, const Rect& world, float z) {
  const Vec2 low(camera.WorldToScreen({world.Min(), z})), high(camera.WorldToScreen({world.Max(), z}));
  return Rect::Between(glm::min(low, high), glm::max(low, high));
}

std::vector<std::pair<std::string, Rect>> InterfaceOnScreen() {
  std::vector<std::pair<std::string, Rect>> parts;
  for (const std::string_view path : kInterface) {
    const Ref<SceneObject> part = Scene::Find(path);
    if (!part) continue;
    const Ref<Canvas> canvas = part->GetAbove<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    if (camera) parts.emplace_back(part->name, ScreenRectOf(*camera, Box::Of(*part).WorldRect(), part->Position().z));
  }
  return parts;
}

/// Each thing that the level still needs, partly on screen and hidden by the interface beyond an outline. A view that
/// the level itself chose frames the room for the player, so there the aquarium that it ends at counts as well.
std::vector<std::string> CoveredThings(bool ending, bool chosenView) {
  std::set<std::string> needed = StillNeeded(ending);
  if (chosenView) needed.emplace(kAquarium);
  const auto interface = InterfaceOnScreen();
  const Camera& camera = *Camera::Main();
  const Rect screen = camera.PixelRect();
  // The screen's y grows upwards, as the world's does.
  const CameraMoveController& mover = *CameraMoveController::instance;
  const Vec3 at = mover.GetCameraPosition();
  const bool canGoDown = mover.ClampBaseOnViewport(at - Vec3(0, 1, 0)).y < at.y - 0.01f;
  const bool canGoUp = mover.ClampBaseOnViewport(at + Vec3(0, 1, 0)).y > at.y + 0.01f;
  constexpr float kFar = 1e5f;
  std::vector<std::string> covered;
  std::set<const SceneObject*> seen;
  for (const Ref<InteractableObject> thing : Scene::FindAll<InteractableObject>()) {
    const auto spot = thing->Get<ZoomZoneClickObject>();
    const bool wanted = needed.contains(thing->GetInteractableName()) || (spot && needed.contains(spot->zoomZoneId));
    const Ref<Collider> area = thing->Get<Collider>();
    if (!wanted || !thing->isActive || !area || !area->IsLive() || !LiesInTheRoom(*thing->object)) continue;
    // A spot that also takes a drop is one thing.
    if (!seen.insert(thing->object).second) continue;
    const Rect whole = ScreenRectOf(camera, area->WorldBounds(), thing->object->Position().z);
    const Rect shown = Intersection(whole, screen);
    if (AreaOf(shown) <= 0) continue;
    // A room is panned across, so the sides of the screen cut nothing off; the top and the bottom do where the view
    // goes no further up or down.
    const Rect band{whole.x, screen.y - (canGoDown ? kFar : 0), whole.width,
                    screen.height + (canGoDown ? kFar : 0) + (canGoUp ? kFar : 0)};
    const float cut = 1 - AreaOf(Intersection(whole, band)) / AreaOf(whole);
    if (cut > kMostCut) {
      covered.push_back(fmt::format("{} is {:.0f}% off the edge of the screen", thing->object->Path(), cut * 100));
    }
    for (const auto& [name, part] : interface) {
      const float hidden = AreaOf(Intersection(shown, part)) / AreaOf(shown);
      if (hidden > kMostHidden) {
        covered.push_back(fmt::format("{} is {:.0f}% under {}", thing->object->Path(), hidden * 100, name));
      }
    }
  }
  return covered;
}

void CheckViews(const std::string& level, const LevelRun& run) {
  CheckViews(level, run.play, run.led, run.toTheEnd, false,
             [&](const LevelView& view) { return CoveredThings(run.toTheEnd, view.chosen); });
}

class ClearOfTheInterfaceTest : public testing::TestWithParam<std::string> {};

TEST_P(ClearOfTheInterfaceTest, WhatTheLevelNeedsIsNotUnderTheInterface) {
  CheckViews(GetParam(), ByItsWalkthrough(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, ClearOfTheInterfaceTest, testing::ValuesIn(LevelNames()), TestNameOfLevel);

/// The hint hand leads the view elsewhere than a walkthrough does: it glides, and zooms, to each thing that it shows,
/// and a close-up opened from there leaves the view where the hint took it. A room laid out for a view from the middle,
/// or a hint that zooms past what it drags, leaves things under the bar on 4:3.
class ClearOfTheInterfaceByHintsTest : public testing::TestWithParam<std::string> {};

TEST_P(ClearOfTheInterfaceByHintsTest, WhatTheHintsLeadToIsNotUnderTheInterface) {
  CheckViews(GetParam(), ByTheHints(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, ClearOfTheInterfaceByHintsTest, testing::ValuesIn(LevelNames()), TestNameOfLevel);

}  // namespace
