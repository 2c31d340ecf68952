// The whole game with six levels: 20.1, 3.2 and 15.5, and then 1.1, 9.5 and 10.1 of tests/content/levels.
#pragma once

#include "app/build_info.h"
#include "level/level_order.h"
#include "scene/reactions/reaction_controller.h"
#include "support/game_test.h"

class LevelTest : public GameTest {
 protected:
  LevelTest() {
    namespace fs = std::filesystem;
    const fs::path source = kSourceFolder;
    const auto copy = [&](const fs::path& from, const fs::path& to) {
      fs::copy(source / from, content.Path() / to, fs::copy_options::recursive);
    };
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "content")) {
      if (entry.path().filename() != "levels") copy(entry.path(), entry.path().filename());
    }
    copy("tests/content/levels", "levels");
    for (const fs::path level : {"levels/20.1", "levels/3.2", "levels/15.5"}) copy("content" / level, level);
    game.options.contentFolder = content.Path();
    Play("setting fail.ads true");
  }

  static LevelOrder& Order() { return *LevelOrder::instance; }
  static std::vector<std::string> PlayingOrder() {
    return LevelOrder::LevelsOrderList::Of(Order().finalLevels).levelNames;
  }
  static std::string LoadedLevel() { return LevelManager::instance->singleLevel->levelName; }
  static void Fire(const std::string& reactionId) { ReactionController::instance->InvokeReaction(reactionId); }

  /// Launches as a returning player on the data as it is, and waits for the level behind the menu.
  void Launch() {
    Play("pref userAgePrefsKey 30 \n pref consent.answer general \n pref introShown sss \n setting signIn decline");
    Play("start \n until dialog MainMenu");
    AwaitLevel();
  }
  void AwaitLevel() {
    game.WaitUntil([] { return !LevelManager::isCurrentlyLoadingLevel; }, "the level");
  }
  /// Lets the level-done dialog come, and goes on from it.
  void GoOn() {
    Play("wait 3.5");
    Order().LevelCompletedDialogClosed();
    Play("wait 1.1");
    AwaitLevel();
  }

  TempFolder content;
};
