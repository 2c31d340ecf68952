/*
 * Plays the whole game on the fixture's six levels and checks how stored names, a blacklist and
 * level states decide the playing order, the active level and the points. The tests prepare prefs
 * or fire an ending reaction, let the game restart or reload, and then read LevelOrder, the loaded
 * level or the prefs. Prefs outlive a quit, so quitting and launching again shows what was really
 * stored.
 */
#include "economy/liveops/live_ops_data.h"
#include "economy/wallet/economy_manager.h"
#include "engine/core/camera.h"
#include "level/level_test.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "ui/dialogs/screens/level_done_dialog.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using LevelOrderTest = LevelTest;
using Names = std::vector<std::string>;

// Builds the JSON with the game's own list type, so a list put into the prefs has the format that
// LevelOrder writes itself.
std::string ListOf(Names names) { return LevelOrder::LevelsOrderList{std::move(names)}.GetJson(); }

TEST_F(LevelOrderTest, OrdersByWhatIsStored) {
  const Names authored = {"20.1", "3.2", "15.5", "1.1", "9.5", "10.1"};
  // Known stored names come first, then the authored ones that the list lacks, less the blacklist.
  // With 9.5, 7.7, 20.1 stored and 3.2 blacklisted, 7.7 is dropped as unknown and 15.5, 1.1, 10.1
  // follow 9.5 and 20.1. Unreadable lists, or a blacklist that would leave nothing, give the
  // authored order.
  const struct {
    const char* what;
    std::string order, blacklist;
    Names expected;
  } cases[] = {
      {"unreadable lists", "[1", R"({"levelNames":[3]})", authored},
      {"everything blacklisted", ListOf(authored), ListOf(authored), authored},
      {"missing, unknown and blacklisted names",
       ListOf({"9.5", "7.7", "20.1"}),
       ListOf({"3.2"}),
       {"9.5", "20.1", "15.5", "1.1", "10.1"}},
      {"a name twice",
       ListOf({"20.1", "20.1", "3.2", "15.5", "1.1", "9.5"}),
       ListOf({}),
       {"20.1", "3.2", "15.5", "1.1", "9.5", "10.1"}},
  };
  Launch();
  EXPECT_EQ(PlayingOrder(), authored);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // States must go before each case, because passed and active levels are moved forward and
    // would hide the effect of the lists.
    for (const Ref<SingleLevel> level : Order().defaultLevels) level->ClearLevelsState();
    Prefs::SetString("DefaultLevelOrder", test.order);
    Prefs::SetString("DefaultLevelBlackList", test.blacklist);
    // The case that begins with 9.5 gets no active level here, so it shows that the launch itself
    // makes the first level active.
    if (test.expected.front() == "20.1") Prefs::SetString("LevelStateGiantsKitchen20.1", "Active");
    game.Quit();
    Launch();
    EXPECT_EQ(PlayingOrder(), test.expected);
    EXPECT_EQ(Order().finalLevels[0]->GetLevelStateDirectly(), "Active");
  }
  // The stored list keeps its duplicate 20.1 and gains the missing 10.1 at its end; the duplicate
  // is dropped from the playing order alone.
  EXPECT_EQ(Prefs::GetString("DefaultLevelOrder"), R"({"levelNames":["20.1","20.1","3.2","15.5","1.1","9.5","10.1"]})");
}

// Passed levels lead in their authored order (15.5, 9.5), then the active one, then the rest. Of
// two active levels the earlier, 3.2, stays active and 1.1 is locked again. FinalFinished on a
// level that is not the last becomes Completed, and an unknown state counts as not passed.
TEST_F(LevelOrderTest, PutsPassedLevelsFirstAndMendsBadStates) {
  Play(R"(
    pref LevelStateTemple9.5 Skipped
    pref LevelStateSkyWorkroom3.2 Active
    pref LevelStateTemple1.1 Active
    pref LevelStateIsland15.5 FinalFinished
    pref LevelStateGiantsKitchen20.1 Nonsense)");
  Launch();
  Order().FetchLevelOrderFailed();
  EXPECT_THAT(PlayingOrder(), ElementsAre("15.5", "9.5", "3.2", "20.1", "1.1", "10.1"));
  EXPECT_EQ(LoadedLevel(), "3.2");
  Play("expect pref LevelStateTemple1.1 Locked \n expect pref LevelStateIsland15.5 Completed");
}

TEST_F(LevelOrderTest, WithEveryLevelPassedTheLastIsActive) {
  Launch();
  for (const Ref<SingleLevel> level : Order().defaultLevels) level->SetLevelStateDirectly("Completed");
  game.Quit();
  Launch();
  EXPECT_EQ(LoadedLevel(), "10.1");
  EXPECT_TRUE(Order().AreAllLevelsCompleted());
}

// Finishing 15.5 earns 120 points and skipping 1.1 earns 2, so the score after the restart is the
// first score plus 2.
TEST_F(LevelOrderTest, FinishSkipAndReplayAreStoredAcrossARestart) {
  Play("level 15.5");
  Fire("Finish level");
  GoOn();
  const int firstScore = Prefs::GetInt("previousScore");
  EXPECT_EQ(firstScore, 120);
  EXPECT_EQ(LoadedLevel(), "1.1");
  Fire("Level Skipped");
  GoOn();

  game.Quit();
  Launch();
  Play("expect pref LevelStateIsland15.5 Completed \n expect pref LevelStateTemple1.1 Skipped");
  EXPECT_EQ(LoadedLevel(), "9.5");
  EXPECT_EQ(Prefs::GetInt("previousScore"), firstScore + 2);

  // A replay earns 2 points, or a first completion's if the level was skipped, and leads back to the menu.
  for (const auto& [index, points] : {std::pair(2, 2), std::pair(3, 150)}) {
    const int before = Prefs::GetInt("previousScore");
    // Index 2 is the completed 15.5 and index 3 the skipped 1.1. Neither replay moves the active
    // level, which is why 9.5 is loaded again after both.
    Order().SpawnLevelByIndex(index, false);
    Play("level " + Order().GetLevelname(index));
    Fire("Finish level");
    GoOn();
    EXPECT_EQ(Prefs::GetInt("previousScore") - before, points);
    EXPECT_EQ(LoadedLevel(), "9.5");
    EXPECT_EQ(LevelManager::instance->GetCurrentTypeOfLoading(), LevelManager::TypeOfLoading::LevelFinished);
    Play("expect dialog MainMenu");
  }
  Play("restart \n expect pref LevelStateTemple1.1 Completed \n expect pref LevelStateTemple9.5 Active");
}

TEST_F(LevelOrderTest, ALevelEndsOnlyOnce) {
  Play("level 1.1");
  // The first ending wins: the level stays Skipped with 2 points, though a finish follows. That
  // 10.1 has no stored state shows that the order moved on by one level, to 9.5.
  for (const char* ending : {"Level Skipped", "Finish level", "Level Skipped", "AquariumDone"}) Fire(ending);
  GoOn();
  Play("level 9.5 \n expect pref LevelStateTemple1.1 Skipped \n expect pref previousScore 2");
  Play("expect not shown FinishShield \n expect not pref LevelStateTemple10.1");
}

// The shop is still open when the level ends, so its closing overlaps the level-done dialog. The
// back key must not bring up the gameplay menu there.
TEST_F(LevelOrderTest, TheShopClosedAfterALevelEndedLeavesTheLevelDoneDialogAlone) {
  Play("level 1.1 \n tap CoinsButton \n wait 0.5");
  Fire("Level Skipped");
  Play("wait 3.5 \n expect dialog LevelDone \n key back \n wait 0.5 \n expect not dialog GamePlayMenu");
}

// With no level to follow, 10.1 is stored as FinalFinished and is loaded again after a restart.
// Resetting the progress locks it and goes back to 20.1.
TEST_F(LevelOrderTest, TheLastLevelStaysActive) {
  Play("level 10.1");
  Fire("Finish level");
  GoOn();
  EXPECT_TRUE(LevelOrder::allLevelsFinished);
  Play("expect dialog AllLevelsCompletedDialog \n quit");
  Launch();
  EXPECT_EQ(LoadedLevel(), "10.1");
  Play("expect pref LevelStateTemple10.1 FinalFinished");

  Order().ResetLevelProgress();
  AwaitLevel();
  EXPECT_EQ(LoadedLevel(), "20.1");
  Play("expect pref LevelStateTemple10.1 Locked");
}

// Dropping the blacklisted 20.1 moves 1.1 from index 3 to index 2, and index 3 now holds 10.1. The
// finish must still be booked on 1.1, which also keeps its place despite being blacklisted because
// it is being played.
TEST_F(LevelOrderTest, AFetchedOrderDoesNotChangeWhichLevelIsBooked) {
  Play("level 1.1");
  Prefs::SetString("DefaultLevelOrder", ListOf({"10.1", "9.5", "1.1"}));
  Prefs::SetString("DefaultLevelBlackList", ListOf({"20.1", "1.1"}));
  Order().FetchLevelOrderCompleted();
  EXPECT_THAT(PlayingOrder(), ElementsAre("3.2", "15.5", "1.1", "10.1", "9.5"));
  Fire("Finish level");
  Play("expect pref LevelStateTemple1.1 Completed \n expect pref LevelStateTemple10.1 Active");
}

// The key that the urn gives tells the two apart: it is still there after leaving for the menu,
// and gone once the level is restarted.
TEST_F(LevelOrderTest, RestartingBeginsAfreshAndLeavingKeepsProgress) {
  Play("level 9.5 \n tap Urn \n until shown Key");
  Order().ExitNotFinishedLevel();
  Play("wait 2 \n expect dialog MainMenu \n expect shown Key");
  Order().RestartLevel();
  Play("wait 1.1 \n level 9.5 \n expect not shown Key \n follow");
  Play("restart \n expect pref LevelStateTemple9.5 Completed");
}

TEST_F(LevelOrderTest, ARestartedLevelOpensOnItsWholeRoomWhereverTheCameraWasGoing) {
  Play("level 9.5");
  const Vec3 start = CameraMoveController::instance->GetCameraPosition();
  Order().RestartLevel();
  Play("wait 0.5");
  // This glide begins while the restart is under way, so without a reset of the camera the new
  // room would open on the glide's target.
  CameraMoveController::instance->MoveCameraToPosition({4, 2, 0}, true);
  Play("level 9.5");
  EXPECT_EQ(CameraMoveController::instance->GetCameraPosition(), start);
  EXPECT_EQ(Camera::Main()->size, CameraMoveController::instance->GetStartOrtographicSize());
}

// GoOn() is written out here, because the aquarium has to be opened between the arrival of the
// dialog and its closing.
TEST_F(LevelOrderTest, TheAquariumOpenedAfterALevelEndedIsShutInTheNext) {
  Play("level 1.1");
  Fire("Level Skipped");
  Play("wait 3.5");
  The<ZoomZoneClickObject>("Room/Aquarium")->ForceOpenZoomZone();
  Play("wait 1 \n expect shown AquariumDropSpot");
  Order().LevelCompletedDialogClosed();
  Play("wait 1.1");
  AwaitLevel();
  Play("wait 1 \n expect not shown AquariumDropSpot");
}

TEST_F(LevelOrderTest, ProgressFromElsewhereLoadsItsActiveLevel) {
  Launch();
  for (const auto reload : {&LevelOrder::LoadLevelAfterLoadProgress, &LevelOrder::SteamAfterLoad}) {
    // Read before the reload, which moves activeLevelIndex. The second pass starts from the level
    // that the first one reached, so each way of loading has to advance by one.
    const int passed = Order().activeLevelIndex;
    Order().finalLevels[passed]->SetLevelStateDirectly("Completed");
    std::invoke(reload, Order());
    Play("wait 1.1");
    AwaitLevel();
    EXPECT_EQ(LoadedLevel(), Order().GetLevelname(passed + 1));
  }
}

TEST_F(LevelOrderTest, ReportsWhatHelpALevelTook) {
  // Cuts the help fields out of the latest report, from the last match up to the closing brace. A
  // report must already be written: with no match, substr throws std::out_of_range.
  const auto lastReport = [&] {
    const std::string all = Files::Read(game.options.dataFolder / "reports/analytics.jsonl").value();
    const size_t start = all.rfind("\"completed_without_help");
    return all.substr(start, all.find('}', start) - start);
  };
  Play("level 1.1 \n wait 2");
  Fire("Finish level");
  // The mixed spelling of true and false is part of the expected text, and the comparison is
  // exact.
  EXPECT_EQ(lastReport(), R"("completed_without_help":"true","completed_using_hints":"False",)"
                          R"("completed_using_skip":"False","completed_using_any_help":"false",)"
                          R"("completed_using_hint_and_skip":"false")");
  GoOn();
  EconomyManager::instance->SpendHint();
  Fire("Level Skipped");
  EXPECT_EQ(lastReport(), R"("completed_without_help":"false","completed_using_hints":"True",)"
                          R"("completed_using_skip":"true","completed_using_any_help":"true",)"
                          R"("completed_using_hint_and_skip":"True")");
}

// An inactive event gives 5 points. In the scheme each first number is a limit in seconds that is
// itself excluded: 29 seconds earn 50, 30 earn 20, and 60 is past the last limit and earns the
// minimum of 3. Skips and repeats ignore the time.
TEST_F(LevelOrderTest, EventPointsGoByTheEndingAndTheTime) {
  using enum LevelDoneDialog::LevelDoneState;
  SingleLevel level;
  LiveOpsField event;
  EXPECT_EQ(level.GetLiveOpsPointsForCurrentLevel(event), 5);
  event.eventActive = true;
  event.scoreForSkippedLevel = 1;
  event.scoreForRepeatLevel = 2;
  event.scoreMinimum = 3;
  event.scoresScheme = {{30, 50}, {60, 20}};
  const std::tuple<LevelDoneDialog::LevelDoneState, int, int> cases[] = {
      {Skipped, 0, 1}, {NthTime, 0, 2}, {FirstTime, 29, 50}, {FirstTime, 30, 20}, {FirstTime, 60, 3}};
  for (const auto& [ending, seconds, points] : cases) {
    LevelDoneDialog::levelDoneState = ending;
    level.secondsInLevel = seconds;
    EXPECT_EQ(level.GetLiveOpsPointsForCurrentLevel(event), points);
  }
}

TEST_F(LevelOrderTest, PointsFallWithTime) {
  Launch();
  SingleLevel& level = *Order().finalLevels[3];
  EXPECT_EQ(level.GetPoints(5), 100);
  EXPECT_THAT(level.GetPoints(45), AllOf(Ge(50), Le(59)));
  EXPECT_EQ(level.GetPoints(80), 10);
  EXPECT_EQ(level.GetPoints(900), 10);
  // The level object stays the same, so the points follow the order's active index. It may lie
  // beyond the six levels here, and 148 and 149 both give 2800.
  Order().activeLevelIndex = 148;
  EXPECT_EQ(level.GetPoints(0), 2800);
  Order().activeLevelIndex = 149;
  EXPECT_EQ(level.GetPoints(0), 2800);
}

}  // namespace
