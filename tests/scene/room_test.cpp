/*
 * Builds a small playable room out of JSON text and drives it with simulated pointer input. Enter
 * writes the pieces that a test has joined into a temporary content folder, starts the game, loads
 * the scene and then runs the setup of the controllers in a fixed order. The static builders
 * return list elements that end with a comma, and List drops the last one when it closes the list.
 */
#include "scene/room_test.h"

#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "level/level_manager.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/interactables/interaction_controller.h"
#include "scene/inventory/asset_bar.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/tasks/single_level_controller.h"
#include "ui/sound/mixer_controller.h"
#include "ui/sound/sound_manager.h"

namespace {

constexpr const char* kStage = R"({ "children": [
  { "template": "sounds/sound_system" },
  { "template": "main/stage" },
  { "name": "Flow", "components": { "LevelManager": { "holders": ["Level/Things", "Zones", "Window/Bar"] },
                                    "HintManager": {}, "VibrationController": {} } },
  { "template": "main/companions" }
] })";

constexpr const char* kBackdrop = R"({ "name": "Backdrop", "z": 5, "components": {
  "InteractableCollection": {}, "Background": {}, "BoxCollider": { "size": [30, 1] } } },)";

// Drops one trailing comma, which JSON does not allow: "{a},{b}," becomes "[{a},{b}]", and empty
// text becomes "[]".
std::string List(std::string elements) {
  if (elements.ends_with(',')) elements.pop_back();
  return "[" + elements + "]";
}

std::string More(std::string_view keys) { return keys.empty() ? "" : fmt::format(", {}", keys); }

std::string Unpacked(const std::string& children) {
  return fmt::format(R"({{ "components": {{ "Unpack": {{}} }}, "children": {} }})", List(children));
}

}  // namespace

void RoomTest::Enter(const Room& room) {
  content.Write("scenes/room.json", kStage);
  content.Write("things.json", Unpacked(kBackdrop + room.things));
  content.Write("zones.json", Unpacked(room.zones));
  content.Write("slots.json", Unpacked(room.slots));
  // The record's fields land between two keys, hence the comma that each must bring; with no
  // fields at all the text is still valid.
  content.Write("record.json",
                fmt::format(R"({{ "class": "SingleLevel", {} "taskCollection": {} }})", room.record, List(room.tasks)));
  game.options.firstScene = "";
  game.Start();
  Content::Mount(content.Path());
  Scene::Load("room");
  game.Wait(0.1);

  const auto level = Assets::Load<SingleLevel>("record");
  LevelManager::instance->singleLevel = level;
  SoundManager::instance->LoadSoundsForLevel(level->levelName);
  // The three templates are instantiated, and given 0.2 seconds, before the setup calls that
  // follow, so those find the objects in place.
  Template::Load("things").Instantiate(Any("Level/Things"));
  Template::Load("zones").Instantiate(Any("Zones"));
  Template::Load("slots").Instantiate(AssetBar::instance->ContentObj);
  game.Wait(0.2);
  ReactionController::instance->FindInInteractables();
  ZoomZoneController::instance->Setup();
  // Setup takes no argument, so the level has to be set before the call.
  SingleLevelController::instance->level = level;
  SingleLevelController::staticLevel = level;
  SingleLevelController::instance->Setup();
  InteractionController::instance->SetupInteractableCollections();
  AssetBar::instance->Setup();
  AssetBar::instance->ShowAssetBar();
  MixerController::instance->GamePlayStarted();
  game.Wait(0.5);
}

std::string RoomTest::Thing(std::string_view name, Vec3 place, std::string_view components, std::string_view rest) {
  return fmt::format(R"({{ "name": "{}", "position": [{}, {}, {}], "components": {{
                          "InteractableCollection": {{}}, "BoxCollider": {{ "isTrigger": true }}{} }}{} }},)",
                     name, place.x, place.y, place.z, More(components), More(rest));
}

std::string RoomTest::Item(std::string_view name, Vec2 place, int uses) {
  return Thing(name, {place, -0.2f},
               fmt::format(R"("CollectableObject": {{}}, "DroppableObject": {{ "amount": {} }})", uses),
               R"("children": [{ "name": "Lying" }, { "name": "Held", "active": false }])");
}

std::string RoomTest::Slot(std::string_view name, std::string_view rest) {
  return fmt::format(
      R"({{ "template": "kit/slot", "with": {{ "item": "{}", "image": "kit/art/items.svg#Kljuc" }}{} }},)", name,
      More(rest));
}

// The id goes into four names: Zone("Desk") gives an object DeskZone, whose collection and click
// object both carry Desk, around an inactive child DeskInside that holds the things.
std::string RoomTest::Zone(std::string_view id, std::string_view things, std::string_view fields) {
  return fmt::format(
      R"({{ "name": "{0}Zone", "components": {{ "InteractableCollection": {{ "interactableName": "{0}" }},
                          "ZoomZoneClickObject": {{ "zoomZoneId": "{0}"{1} }} }},
                          "children": [{{ "name": "{0}Inside", "active": false, "children": {2} }}] }},)",
      id, More(fields), List(std::string(things)));
}

// The conditions go between brackets as they are, without List, so several of them need commas
// between them and none at the end.
std::string RoomTest::Goal(std::string_view name, std::string_view conditions, std::string_view rest) {
  return fmt::format(R"({{ "name": "{0}", "reactionID": "{0}", "tasks": [{{ "conditions": [{1}] }}]{2} }},)", name,
                     conditions, More(rest));
}

void RoomTest::Tap(const std::string& target) {
  game.TapAt(game.Aim(target));
  game.Wait(0.4);
}

void RoomTest::Collect(const std::string& item) {
  Tap("Things/" + item);
  game.Wait(1);
}

void RoomTest::Drag(const std::string& from, const std::string& to) {
  // Aimed before the press, so the goal stays put even if the drag itself moves the camera or the
  // target.
  const Vec2 goal = game.Aim(to);
  game.Press(game.Aim(from));
  game.Wait(0.05);
  game.Move(goal, 0.3);
  game.Wait(0.1);
  game.Release();
  game.Wait(0.1);
}

void RoomTest::Fire(const std::string& reactionId, double thenWait) {
  // Starts a new span for Fired, which would otherwise also count reactions from before this call.
  game.BeginGesture();
  ReactionController::instance->InvokeReaction(reactionId);
  game.Wait(thenWait);
}

// Bool() yields false and true, so each test of the suite runs twice, under a name that ends in
// Mouse or Touch.
INSTANTIATE_TEST_SUITE_P(Readers, BothReadersTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Mouse"; });
