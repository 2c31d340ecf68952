// What must hold for every puzzle of every level. The level's walkthrough leads to them, so a new level needs no entry.
#include <fstream>
#include <map>
#include <set>

#include "level/level_order.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/keypad.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mini_game_input_controller.h"
#include "minigames/framework/minigame_object.h"
#include "playtest/level_play.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/keypad_slot.h"
#include "support/game_test.h"
#include "support/walkthroughs.h"
#include "ui/dialogs/ui_manager.h"

namespace {

/// In a walkthrough that is timed to the frame, or whose moves closing rightly takes back.
constexpr std::string_view kUninterruptible = "# Not to be interrupted";
constexpr int kMovesToInterrupt = 3;

/// The mini-game that is being played, or else a plain `Keypad` that shows and is not yet solved.
Ref<InteractableObject> OpenPuzzle() {
  if (!UIManager::instance || !UIManager::instance->IsGameplayOnlyActive()) return nullptr;
  if (const auto puzzle = Puzzle::Current(); puzzle && puzzle->isActive && puzzle->object->IsActive()) return puzzle;
  for (const auto slot : Scene::FindAll<KeypadSlot>()) {
    if (slot->isActive) return slot->object->Parent()->Get<Keypad>();
  }
  return nullptr;
}

bool LiesInTheRoom(Ref<InteractableObject> puzzle) {
  const auto minigame = puzzle->Get<MinigameObject>();
  return minigame ? minigame->isInScene : !ZoomZoneController::instance->isSomethingOpened();
}

bool HasHints(Ref<InteractableObject> puzzle) {
  const auto minigame = puzzle->Get<MinigameObject>();
  return !minigame || minigame->keypadHint;
}

class EveryPuzzleTest : public testing::TestWithParam<std::string> {
 protected:
  static std::filesystem::path Walkthrough() { return WalkthroughOf(GetParam()); }

  static bool IsUninterruptible() {
    std::ifstream script(Walkthrough());
    for (std::string line; std::getline(script, line);) {
      if (line.starts_with(kUninterruptible)) return true;
    }
    return false;
  }

  /// Plays a new game up to the first press in a puzzle that no earlier call has stopped at. False when none is left.
  bool GoToNextPuzzle() {
    game.emplace(Driver::Options{});
    game->beforePress = [this] {
      const Ref<InteractableObject> puzzle = OpenPuzzle();
      if (puzzle && visited.insert(puzzle->object->Path()).second) throw Arrived();
    };
    try {
      game->RunFile(Walkthrough());
      return false;
    } catch (Arrived) {
      game->beforePress = nullptr;
      return true;
    }
  }

  /// Gives false when the help dialog offers no skip for the open puzzle.
  bool Skip() {
    game->Run("tap HelpButton \n wait 0.5");
    for (const char* button : {"PuzzleSkipButton", "TimedPuzzleSkipButton"}) {
      const Ref<SceneObject> offered = Scene::Find(button);
      if (!offered) continue;
      while (Scene::Find(offered->Parent()->name + "/Charging")) game->Step();
      game->Tap(button);
      return true;
    }
    return false;
  }

  /// Closes the zone in the first frame that the game allows, and opens it again, unless the move solved the puzzle.
  void CloseAndReopen(Ref<InteractableObject> puzzle) {
    ZoomZoneController& zones = *ZoomZoneController::instance;
    const std::string zone = zones.GetOpenedZoomZoneId();
    const auto isHidden = [&] { return !puzzle || !puzzle->object->IsActive(); };
    const auto backKeyWorks = [&] {
      if (!isHidden() && !zones.isMoving()) InputManager::instance->SystemBackButton();
      return isHidden() || zones.isMoving();
    };
    game->WaitUntil(backKeyWorks, zone + " to let itself be closed");
    game->WaitUntil([&] { return isHidden() && TakesInput(); }, zone + " to close");
    if (!puzzle || !puzzle->object->IsActiveSelf()) return;

    zones.FindZoomZoneAndOpen(zone, {});
    game->WaitUntil([&] { return !zones.isMoving(); }, zone + " to open again");
    game->WaitUntilReady();
    for (const Ref<MiniGameInputController> controller : InputManager::instance->miniGameInputControllers) {
      EXPECT_THAT(controller->blockingBugs, testing::IsEmpty()) << controller->Whereabouts() << " would stay busy";
    }
  }

  std::optional<Driver> game;
  std::set<std::string> visited;
};

TEST_P(EveryPuzzleTest, ASkipOrElseTheHintsLeadOnToTheEndOfTheLevel) {
  while (GoToNextPuzzle()) {
    SCOPED_TRACE(OpenPuzzle()->Whereabouts());
    const bool hasHints = HasHints(OpenPuzzle()), isInScene = LiesInTheRoom(OpenPuzzle());
    const bool skipped = Skip();
    EXPECT_TRUE(skipped || hasHints || isInScene) << "it offers neither hints nor a skip";
    if (!skipped) game->Run("key back \n wait 0.5");
    game->Run("follow");
  }
}

TEST_P(EveryPuzzleTest, ClosingInMidMoveLeavesItPlayable) {
  const bool canGoOn = !IsUninterruptible();
  std::map<std::string, int> interruptions;
  Ref<InteractableObject> played;
  // The walkthrough must still solve it. One that cannot go on is played anew for each puzzle, up to its first move.
  for (bool atTheEnd = false; !atTheEnd;) {
    game.emplace(Driver::Options{});
    game->beforePress = [&] { played = OpenPuzzle(); };
    game->afterRelease = [&] {
      if (!played || played != OpenPuzzle() || LiesInTheRoom(played) || ZoomZoneController::instance->isMoving())
        return;
      if (++interruptions[played->object->Path()] > (canGoOn ? kMovesToInterrupt : 1)) return;
      CloseAndReopen(played);
      if (!canGoOn) throw Arrived();
    };
    try {
      game->RunFile(Walkthrough());
      atTheEnd = true;
    } catch (Arrived) {
      game->afterRelease = nullptr;
      game->Run("follow");
    }
  }
}

// Whatever a level leaves behind, in a class-wide flag or a listener, meets its second visit.
TEST_P(EveryPuzzleTest, TheLevelCanBePlayedTwiceInOneRun) {
  game.emplace(Driver::Options{});
  game->RunFile(Walkthrough());
  const Ref<SingleLevel> level = LevelManager::instance->singleLevel;
  game->WaitUntil([] { return !UIManager::instance->IsGameplayOnlyActive(); }, "the level-done dialog");
  game->RunFile(WalkthroughOf("parts/onward"));
  // Back to the book, from where a player chooses a level, so that the level starts as it does for them.
  if (game->Holds("dialog AllLevelsCompletedDialog")) {
    game->Run("tap Okay");
  } else if (!UIManager::instance->IsMainMenuOnlyActive()) {
    game->Run("tap SettingsButton \n wait 0.5 \n tap Home");
  }
  game->Run("menu " + GetParam());

  LevelOrder::instance->SpawnLevelByIndex(LevelOrder::instance->GetLevelsIndex(level), true);
  game->WaitUntil([]() -> bool { return LevelManager::isCurrentlyLoadingLevel; }, "the level to load again");
  game->RunFile(Walkthrough());
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryPuzzleTest, testing::ValuesIn(LevelNames()), TestNameOfLevel);

}  // namespace
