// Lines for puzzles whose taps would be tedious to list: `code` sets a lock, and `unshuffle` sorts dealt tiles.
#include "engine/core/scene.h"
#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/reusable/puzzle_switch_places_controller.h"
#include "playtest/script.h"
#include "scene/interactables/keypad_slot.h"

namespace {

/// Longer than any wheel takes for a step.
constexpr double kStepSeconds = 0.35;
// Bounds the taps on one wheel, so a face that never comes up ends in an error rather than an
// endless loop.
constexpr int kMostFaces = 27;

void TapObject(Driver& driver, Ref<SceneObject> object) {
  driver.WaitUntilReady();
  driver.TapAt(Driver::ScreenPointOf(object->Position()));
}

// Each wheel takes one word of the code, in the order of the list: three wheels need a line such
// as `code 4 0 7`. The count is compared before the first tap, so a code of the wrong length
// leaves the lock as it was.
template <class Wheel>
void SetCode(Driver& driver, const std::vector<Ref<Wheel>>& wheels, const Words& code) {
  if (wheels.size() != code.Count()) throw PlayError(fmt::format("the open lock has {} wheels", wheels.size()));
  for (size_t i = 0; i < wheels.size(); ++i) {
    // The index is read again after each tap. The match is tested before the bound, so a wheel
    // that gets there on its 27th tap still passes.
    for (int taps = 0; wheels[i]->currentIndex != code.Number(i); ++taps) {
      if (taps == kMostFaces) throw PlayError(fmt::format("{} never shows {}", wheels[i]->Whereabouts(), code[i]));
      TapObject(driver, wheels[i]->object);
      driver.Wait(kStepSeconds);
    }
  }
}

}  // namespace

PLAY_LINE(code) {
  driver.WaitUntilReady();
  if (const auto wheels = Scene::FindAll<CodeWheel>(); !wheels.empty()) return SetCode(driver, wheels, words);
  SetCode(driver, Scene::FindAll<KeypadSlot>(), words);
}

PLAY_LINE(unshuffle) {
  driver.WaitUntilReady();
  const auto puzzle = Scene::Find<PuzzleSwitchPlacesController>();
  if (!puzzle) throw PlayError("no tiles to be swapped are open");
  for (size_t i = 0; i < puzzle->allParts.size(); ++i) {
    // Part i belongs at final position i, and the occupant is whichever part lies there now. With
    // parts 2, 0, 1 in places 0, 1, 2, swapping 0 and 2 gives 0, 2, 1, then swapping 1 and 2 gives
    // 0, 1, 2. A part brought home is not moved again.
    const auto occupant =
        std::ranges::find(puzzle->allParts, puzzle->finalLocalPositions.at(i), &SceneObject::LocalPosition);
    if (occupant == puzzle->allParts.end()) throw PlayError("a place has lost its tile");
    if (*occupant == puzzle->allParts[i]) continue;
    TapObject(driver, puzzle->allParts[i]);
    TapObject(driver, *occupant);
    // Positions are compared for equality, so a tile still on its way would match no place in the
    // next round.
    driver.WaitUntil([&] { return puzzle->enableInteraction; }, "the tiles to land");
  }
}
