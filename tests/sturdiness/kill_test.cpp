// The game's process is killed while it stores. It starts again, and nothing that it had stored is lost.
#include <sys/stat.h>

#include <fstream>

#include "economy/wallet/economy_manager.h"
#include "level/level_order.h"
#include "services/gameservices/saves/save_load_controller.h"
#include "sturdiness/round.h"
#include "support/game_test.h"
#include "support/process.h"

namespace {

// The script skips three levels a run, so even ten runs use at most 30 of these.
constexpr int kFirstSkips = 100, kCoinsForASkip = 10;
constexpr int kLongestDelayMicroseconds = 8000;

constexpr const char* kSaveAndPlay = R"(
  start
  until dialog MainMenu
  wait 3
  tap SettingsGear
  wait 0.5
  tap SaveToSlot Slot0 Yes
  until dialog MainSettings
  tap Close
  wait 1
  tap PlaySection/Play
  until dialog GamePlayMenu
)";
constexpr const char* kSkipALevel = R"(
  wait 2
  tap HelpButton SkipButton
  until dialog LevelDone
  tap Continue
  until log LEVEL_STARTED_EVENT
)";
/// What the game logs just before it stores a slot, a level and the wallet.
constexpr std::string_view kOmens[] = {"DialogShown: ReplaceProgressDialog", "LevelSkippedReaction",
                                       "inventory coins added"};

class KillTest : public GameTest {
 protected:
  struct Progress {
    int levels = 0, coins = 0;
  };

  KillTest() {
    folder.Write("script", fmt::format("{}{}{}{}", kSaveAndPlay, kSkipALevel, kSkipALevel, kSkipALevel));
    // The log is a named pipe, so each line reaches the test as the game writes it and the kill
    // can follow closely.
    mkfifo(In("log").c_str(), S_IRUSR | S_IWUSR);
  }

  std::string In(const char* name) const { return folder.Path() / name; }

  /// Gives what the game is known to have stored: it had gone on to a later step.
  Progress PlayUntilKilled() {
    // The process must start before the log is opened below: opening a pipe to read waits until
    // someone opens it to write.
    Process player(fmt::format("'{}' --log --data-dir '{}' '{}' 2>'{}'", BuiltProgram("playtest"),
                               game.options.dataFolder.string(), In("script"), In("log")));
    Progress stored;
    // A full run should give seven omens, one for the slot and two for each of three skips, so a
    // kill at one of the first six comes before the script ends.
    int omensLeft = random.Range(1, 6), coinsAdded = 0;
    std::ifstream log(In("log"));
    for (std::string line; std::getline(log, line);) {
      if (line == "DialogShown: LevelDone") ++stored.levels;
      if (line.starts_with("inventory coins added")) coinsAdded += kCoinsForASkip;
      // Added coins count as stored only once the next level has started. If the kill comes after
      // the second award but before that start, coinsAdded is 20 and stored.coins is 10.
      if (line.find("LEVEL_STARTED_EVENT") != std::string::npos) stored.coins = coinsAdded;
      // The counter goes down only on an omen and reaches 0 once, so there is one kill. The loop
      // then reads what is left in the pipe, and those lines still count.
      if (std::ranges::none_of(kOmens, [&](auto omen) { return line.starts_with(omen); }) || --omensLeft != 0) continue;
      // The shift favours short delays, where the storing is likely to be under way: a draw of
      // 8000 can become as little as 125 microseconds.
      std::this_thread::sleep_for(
          std::chrono::microseconds(random.Range(0, kLongestDelayMicroseconds) >> random.Range(0, 6)));
      player.Kill();
    }
    EXPECT_EQ(player.Wait(), -1) << "it ended before it was killed";
    return stored;
  }

  static UserInventory& Wallet() { return *EconomyManager::instance->inventory; }
  static Progress Now() { return {LevelOrder::instance->CountCompletedLevels(), Wallet().coinsBalance}; }

  TempFolder folder;
  // Seeded with the round's number, so that the same round draws the same omens and delays again.
  Random random{static_cast<uint64_t>(RoundNumber())};
};

TEST_F(KillTest, NothingThatWasStoredIsLost) {
  Play(fmt::format(R"(setting fail.ads true
                      setting fail.notifications true
                      setting signIn decline
                      pref liveOpsNumberToStart 1000
                      pref LocalUserInventory '{{"skipsBalance": {}}}'
                      menu 1.1)",
                   kFirstSkips));
  // Slot 0 is filled first, so that saving in the script has to ask before replacing it, which is
  // the first omen, and so that there is a good slot to lose.
  SaveLoadController::instance->SaveGameToFileSlot(0, false);
  const int firstLevels = Now().levels;

  const int kills = IsLongRound() ? 10 : 4;
  for (int kill = 1; kill <= kills; ++kill) {
    const Progress before = Now();
    // The game in this process must let go of the data folder before the other process plays in
    // it.
    Play("quit");
    const Progress stored = PlayUntilKilled();
    Play("start \n until dialog MainMenu \n wait 1 \n expect not log 'cannot be read'");
    // More than the sum is fine, since the last step may have been stored without the log having
    // shown it yet.
    EXPECT_GE(Now().levels, before.levels + stored.levels);
    EXPECT_GE(Now().coins, before.coins + stored.coins);
    // Each skip must have finished a level: with three more levels than at first, at least 97
    // skips are left.
    EXPECT_GE(Wallet().skipsBalance, kFirstSkips - (Now().levels - firstLevels)) << "a skip was paid and not had";
    EXPECT_TRUE(SaveLoadController::ReturnDataForSlot(SaveLoadController::SlotFile(0)));
  }
}

}  // namespace
