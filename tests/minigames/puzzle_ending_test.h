// The fixture for a level's puzzle whose ending matters: what it reports, how often, and in which order.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "support/game_test.h"

class PuzzleEndingTest : public GameTest {
 protected:
  using Steps = std::vector<std::string>;

  void TearDown() override {
    Trace::Watch({});
    GameTest::TearDown();
  }

  /// Goes straight to the puzzle, past whatever bars it in the room.
  void Open(const std::string& level, const std::string& zone) {
    game.Quit();
    Play("level " + level);
    OpenZone(zone);
  }
  void OpenZone(const std::string& zone) {
    The<ZoomZoneClickObject>("Zones/" + zone)->ForceOpenZoomZone();
    Play("ready \n wait 0.5");
    puzzle = Driver::Object("Zones/" + zone)->GetBelow<MiniGameInputController>();
  }

  static Ref<SceneObject> Object(std::string_view name) { return Driver::Object(name); }
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
  static Vec3 LocalAt(std::string_view name) { return Driver::Object(name)->LocalPosition(); }

  /// A 4:3 screen for the game that starts next.
  void UseFourThree() {
    game.options.width = 1024;
    game.options.height = 768;
  }
  /// Runs `body` on the usual screen, then on a 4:3 one from a new start, with the share of a close-up's size that
  /// shows: 1, then 0.75.
  template <class Body>
  void OnBothScreens(Body body) {
    for (const bool fourThree : {false, true}) {
      SCOPED_TRACE(fourThree ? "4:3" : "16:9");
      if (fourThree) {
        game.Quit();
        UseFourThree();
      }
      body(fourThree ? 0.75f : 1.0f);
    }
  }

  /// Presses at a point of the world, moves the finger to another and lets go, a step between each; no waits.
  void DragBetween(Vec3 from, Vec3 to) {
    game.Press(Driver::ScreenPointOf(from));
    game.Step();
    game.Move(Driver::ScreenPointOf(to), 0.3);
    game.Step();
    game.Release();
    game.Step();
  }
  /// The same by that many world units.
  void DragFrom(Vec3 from, Vec2 by) { DragBetween(from, from + Vec3(by, 0)); }
  void DragBy(std::string_view name, Vec2 by) { DragFrom(At(name), by); }

  /// A tap that does not wait for the puzzle to come to rest.
  void TapNow(const std::string& target) { game.TapAt(game.Aim(target)); }
  void Skip() { InputManager::instance->MiniGameSkipped(puzzle->object->name); }

  /// From now on `ending` gets each "finish" and each reported state, and scripts see no reactions or log lines.
  void WatchEnding() {
    InteractableObjectEvents::instance->completeMinigame.Add(puzzle.Pointer(),
                                                             [this](auto) { ending.push_back("finish"); });
    Trace::Watch([this](std::string_view kind, std::string_view line) {
      if (kind != "log" || line.find("LogMiniGameState") == line.npos) return;
      for (const char* state : {"completed", "skipped"}) {
        if (line.find(state) != line.npos) ending.push_back(state);
      }
    });
  }

  Ref<MiniGameInputController> puzzle;
  Steps ending;
};
