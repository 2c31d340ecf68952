// Whatever the monkey does, there is no fault, and the player can get back to a level, restart it and finish it.
#include "level/level_order.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "platform/storage/files.h"
#include "sturdiness/round.h"
#include "support/game_test.h"
#include "support/walkthroughs.h"

namespace {

constexpr size_t kLogBytesShown = 2000;
constexpr int kMostPressesPassed = 24;

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  MonkeyTest() {
    game.options.touch = random.Range(0, 2) == 0;
    if (random.Range(0, 2) == 0) std::tie(game.options.width, game.options.height) = std::pair(1024, 768);
  }

  void TearDown() override {
    GameTest::TearDown();
    if (!HasFailure()) return;
    const std::string log = Files::Read(game.options.dataFolder / "log.txt").value_or("");
    std::cout << "The log ends:\n" << log.substr(log.size() - std::min(log.size(), kLogBytesShown));
  }

  /// Plays the walkthrough to a press in a close-up or, failing that, to the press that takes the key. A long round may
  /// also stop before it, anywhere in the room, and so may a caller that asks for it.
  void PlayPartOf(const std::string& level, bool inTheRoomToo = false) {
    const bool anywhere = inTheRoomToo || (IsLongRound() && random.Range(0, 3) == 0);
    int toPass = random.Range(0, 2) == 0 ? 0 : random.Range(0, anywhere || IsLongRound() ? kMostPressesPassed : 4);
    game.beforePress = [&] {
      const bool counts = anywhere || !ZoomZoneController::instance->GetOpenedZoomZoneId().empty();
      if ((counts && toPass-- == 0) || Scene::Find("Bar/Kljuc")) throw Arrived();
    };
    try {
      game.RunFile(WalkthroughOf(level));
    } catch (Arrived) {
    }
    game.beforePress = nullptr;
  }

  void LetLoose(int seconds) { Play(fmt::format("monkey {} {}", seconds, random.Range(0, 1'000'000))); }

  /// The monkey may have ended the level, chosen another or quit. Gives the level that the player is in now.
  std::string GetBackAndRestart() {
    Play("recover \n tap SettingsButton");
    // The walkthroughs listen for the level's sounds, which the monkey may have switched off.
    if (game.Holds("shown SoundOff")) Play("tap SoundSwitch");
    // A close-up may hold a button of that name too.
    Play("tap Panel/Restart Yes \n until log LoadingFinished \n wait 1.2 \n recover");
    return LevelManager::instance->singleLevel->levelName;
  }

  Random random{std::hash<std::string>()(GetParam()) + RoundNumber()};
};

class MonkeyInALevel : public MonkeyTest {};

TEST_P(MonkeyInALevel, LeavesItPlayable) {
  std::string level = GetParam();
  for (int visits = IsLongRound() ? 3 : 1; visits > 0; --visits) {
    PlayPartOf(level);
    LetLoose(IsLongRound() ? 40 : 8);
    level = GetBackAndRestart();
  }
  game.RunFile(WalkthroughOf(level));
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyInALevel, testing::ValuesIn(LevelNames()), TestNameOfLevel);

/// A restart sets every step right again, so it would hide a step that the monkey has left undone for good. Here the
/// hints alone lead on from where the monkey left the game, in the same run, to the end of the level it is in.
class MonkeyThenTheHints : public MonkeyTest {};

TEST_P(MonkeyThenTheHints, LeadToTheEndOfTheLevelWithNoRestart) {
  PlayPartOf(GetParam(), true);
  LetLoose(IsLongRound() ? 40 : 8);
  Play("recover \n follow");
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyThenTheHints, testing::ValuesIn(LevelNames()), TestNameOfLevel);

class MonkeyInTheMenus : public MonkeyTest {};

TEST_P(MonkeyInTheMenus, LeavesTheGamePlayable) {
  Play(R"(pref BattlePassChecked aaa
          pref liveOpsNumberToStart 1
          pref LocalUserInventory '{"coinsBalance": 900}'
          setting signIn accept
          menu 1.2
          wait 6)");
  game.Tap(GetParam());
  LetLoose(IsLongRound() ? 200 : 30);
  game.RunFile(WalkthroughOf(GetBackAndRestart()));
}

INSTANTIATE_TEST_SUITE_P(Doors, MonkeyInTheMenus,
                         testing::Values("MainShopButton", "MainLevelsButton", "SettingsGear", "WheelButton",
                                         "TrackButton", "EventButton"),
                         [](const auto& door) { return door.param; });

}  // namespace
