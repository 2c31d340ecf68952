// What a new player's whole first run reports, and what it has earned once they sign in.
#include <sstream>

#include "app/build_info.h"
#include "engine/assets/value.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace {

using FirstRun = GameTest;

TEST_F(FirstRun, ReportsInOrderAndCountsTowardsTheAchievements) {
  game.RunFile(std::filesystem::path(kSourceFolder) / "tests/walkthroughs/story/first_run.play");
  std::vector<std::string> expected = {"level_001_started", "level_started", "ftu1_004_level_started"};
  for (int line = 1; line <= 9; ++line) expected.push_back(fmt::format("ftu1_{:03}_tut_text{}_imp", line + 4, line));
  expected.insert(expected.end(), {"details_World_20_1", "level_001_completed", "level_002_completed",
                                   "finished_3_levels_in_one_session", "level_003_completed", "earn_virtual_currency"});

  auto next = expected.begin();
  std::istringstream lines(Files::Read(game.options.dataFolder / "reports/analytics.jsonl").value());
  // The report is read once, and next moves on only when its event turns up. Other events in
  // between are passed over, so the list fixes the order without naming everything that is sent.
  for (std::string line; next != expected.end() && std::getline(lines, line);) {
    const Value report = Value::Parse(line);
    if (report.Find("event") && report.At("event").String() == *next) ++next;
  }
  // The message is built only on failure, when next still points to an event.
  EXPECT_TRUE(next == expected.end()) << *next << " is missing or out of its place";

  // The player signs in only now, so the progress on the sheet was made before it.
  Play(R"(setting signIn ask
          tap MainAchievementsButton
          until shown SignInSheet
          tap SignIn
          until shown AchievementsSheet
          expect shown Row1/Medal
          expect text Row2/Note "3 / 10"
          expect shown Row6/Medal)");
}

}  // namespace
