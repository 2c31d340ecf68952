// The fixture for the things of a level: the game's stage with no menus, and a small room that each test writes.
#pragma once

#include "engine/core/camera.h"
#include "support/game_test.h"

class RoomTest : public GameTest {
 protected:
  /// Each member is JSON: the elements of a list, without its brackets.
  struct Room {
    std::string things, tasks, slots, zones;
    /// Further fields of the level's record, each followed by a comma.
    std::string record = R"("levelName": "1.1",)";
  };

  /// Sets the room up as a level load does, in front of a backdrop 30 units wide.
  void Enter(const Room& room);

  // Pieces of a `Room`; each ends with a comma, so they can be added up.
  /// A touchable unit square with further components and, in `rest`, further keys.
  static std::string Thing(std::string_view name, Vec3 place, std::string_view components, std::string_view rest = "");
  static std::string Item(std::string_view name, Vec2 place, int uses = 1);
  static std::string Slot(std::string_view name, std::string_view rest = "");
  static std::string Zone(std::string_view id, std::string_view things = "", std::string_view fields = "");
  /// A collection of one task, which fires its own name when the conditions are met.
  static std::string Goal(std::string_view name, std::string_view conditions, std::string_view rest = "");

  void Tap(const std::string& target);
  /// Taps it and waits until it lies in the bar.
  void Collect(const std::string& item);
  void Drag(const std::string& from, const std::string& to);
  void Fire(const std::string& reactionId, double thenWait = 0.05);
  /// Since the last gesture began.
  bool Fired(std::string_view reactionId) const { return game.Happened("reaction", reactionId); }
  static bool Shown(std::string_view name) { return static_cast<bool>(Scene::Find(name)); }
  /// Also when it is hidden.
  static Ref<SceneObject> Any(std::string_view name) { return Scene::FindEvery(name, Hidden::Include).at(0); }
  static Vec3 View() { return Camera::Main()->object->Position(); }

 private:
  TempFolder content;
};

/// Runs with the mouse, and again with a touch screen.
class BothReadersTest : public RoomTest, public testing::WithParamInterface<bool> {
 protected:
  BothReadersTest() { game.options.touch = GetParam(); }
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return Distance2D(arg, Vec2(x, y)) < 0.06f;
}
