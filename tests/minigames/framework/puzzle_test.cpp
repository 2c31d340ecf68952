/*
 * Builds a small level around one puzzle of the kit and opens it for a test. Open writes the
 * level's files into a temporary copy of the content, starts the game on that copy and counts
 * reactions through listeners that add to the fixture's fields. The copy is shared by the tests of
 * one run, and each Open overwrites the same few files.
 */
#include "minigames/framework/puzzle_test.h"

#include "app/build_info.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/reactions/reaction_controller.h"

namespace {

const TempFolder& ContentCopy() {
  static const TempFolder folder;
  // The folder is static and empty only the first time, so the costly copy is made once per
  // process.
  if (std::filesystem::is_empty(folder.Path())) {
    std::filesystem::copy(std::filesystem::path(kSourceFolder) / "content", folder.Path(),
                          std::filesystem::copy_options::recursive);
  }
  return folder;
}

}  // namespace

void PuzzleTest::Open(const std::string& kind, const std::string& with, const std::string& event) {
  // A game from an earlier Open must end before its files are replaced.
  game.Quit();
  const TempFolder& content = ContentCopy();
  content.Write("levels/1.9/level.json", R"({ "template": "kit/level", "with": { "name": "1.9", "world": "Temple",
    "steps": [{ "template": "kit/tasks/solve", "with": { "puzzle": "Lock", "event": ")" +
                                             event + R"(" } }] } })");
  content.Write("levels/1.9/room.json", R"({ "template": "kit/room", "with": { "world": "Temple" } })");
  content.Write("levels/1.9/bar.json", R"({ "template": "kit/slots" })");
  // The parameters in `with` land between a comma and the closing braces, so they must be at least
  // one JSON member, with no comma at the end.
  content.Write("levels/1.9/lock.json", R"({ "template": "kit/locks/)" + kind +
                                            R"(", "with": { "id": "Lock", "world": "Temple", "x": -2, )" + with +
                                            "} }");
  game.options.contentFolder = content.Path();
  Play("level 1.9 \n tap Lock \n ready");
  solved = 0;
  // Only a normal completion counts as solved; the same reaction with another type is passed over.
  ReactionController::instance->hint.Add(nullptr, [this](const std::string& id, CompletionType type) {
    if (id == "Lock solved" && type == CompletionType::Normal) ++solved;
  });
  if (const char* shots = std::getenv("MARROWBY_SHOTS")) {
    game.options.shotsFolder = shots;
    Play("shot " + kind + ".png");
  }
}

void PuzzleTest::QuickTap(const std::string& target) {
  game.Press(game.Aim(target));
  game.Release();
}

void PuzzleTest::Count(const std::string& reactionId) {
  fired = 0;
  // The id is captured by value, because the listener lives on after the caller's string may be
  // gone.
  ReactionController::instance->hint.Add(nullptr, [this, reactionId](const std::string& id, CompletionType) {
    if (id == reactionId) ++fired;
  });
}

void PuzzleTest::CloseAtOnce() {
  const Ref<SceneObject> closeup = Driver::Object("Lock/Closeup");
  ZoomZoneController::instance->CloseLastZoomZone();
  // Switching the object off cuts short whatever closing would still show; the wait then lets the
  // game carry on with the close-up hidden.
  closeup->SetActive(false);
  game.Wait(1);
}
