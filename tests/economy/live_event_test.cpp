// The live event where play scripts cannot reach: the database, other players, failures and avatars.
#include <httplib.h>

#include <thread>

#include "app/build_info.h"
#include "economy/liveops/bots.h"
#include "economy/liveops/dialogs/live_ops_leader_board_dialog.h"
#include "economy/liveops/dialogs/live_ops_leader_board_level_done.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/remote/firebase_custom_controller.h"
#include "economy_test.h"
#include "engine/assets/actions.h"
#include "engine/assets/template.h"
#include "engine/render/pictures/bitmap.h"
#include "engine/widgets/text.h"
#include "platform/platform.h"
#include "support/process.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::SizeIs;

// Tests drive a game through its script commands and reach into its singletons for what scripts
// cannot do. The helpers that take a `Driver` also serve further games, but `Backend`,
// `Controller` and `Table` have no such parameter, so tests quit one game before they start the
// next.
class LiveEventTest : public EconomyTest {
 protected:
  LiveEventTest() { Enter(game); }

  void Enter(Driver& driver) const {
    // Must come first: it sets signIn to decline, which the next command turns into accept.
    BecomePlayer(driver);
    driver.Run("setting signIn accept \n pref liveOpsNumberToStart 0 \n setting database " +
               (files.Path() / "shared.db").string());
  }
  // Opting in waits for the log line that says the event is enabled. The board that opens after
  // joining is closed again, so the caller goes on without it.
  static void JoinWith(Driver& driver) {
    driver.Run("start \n until log 'LIVE OPS ENABLED'");
    Backend().OptedInLiveOpsEvent();
    driver.Run("until dialog LiveOpsLeaderboardDialog \n wait 3 \n key back \n wait 0.5");
  }
  void Join() { JoinWith(game); }

  static FirebaseCustomController& Backend() { return *FirebaseCustomController::instance; }
  static LiveOpsController& Controller() { return *LiveOpsController::instance; }
  static LeaderboardPeopleSO& Table() { return *Backend().liveOpsLeaderboardData; }
  // The path is built from prefs that joining writes, so it leads to the player's table only while
  // they have one.
  static DocumentPath Players() {
    return DocumentPath("live_ops") / Prefs::GetString("eventName") / "tables" / Prefs::GetString("databaseKey") /
           "players";
  }
  // Reads the database itself and not the loaded `Table`, so it shows what was really written. The
  // call is asynchronous, and the game has to keep running for it to finish.
  int StoredScore() {
    const auto record = Platform::Get().database.Get(Players() / Constants::GetMyID());
    game.WaitUntil([&] { return record.IsDone(); }, "the record");
    return static_cast<int>(record.Result().Get<int64_t>("Score"));
  }
  // The half second lets the write reach the database before the caller reads it.
  void Score(int points) {
    Backend().UpdateScoreLiveOps(points);
    game.Wait(0.5);
  }
  static void EndEventIn(Driver& driver) {
    // 90000 seconds are 25 hours, enough for the event to be over on return.
    driver.Run("setting fail.notifications true \n away 90000 \n until dialog LiveOpsLeaderboardDialog \n wait 1.5");
  }
  // Rivals go straight into the database, as if other games had written them, and the refresh
  // makes this game load them. The score is an int64_t, the type that `StoredScore` reads.
  static void AddRivalsIn(Driver& driver, int count, const std::string& name) {
    for (int i = 0; i < count; ++i) Platform::Get().database.Add(Players(), {{"Name", name}, {"Score", int64_t{9000}}});
    Backend().RefreshLiveOpsDatabase();
    driver.Wait(0.5);
  }
};

TEST_F(LiveEventTest, TwoGamesShareATableUntilItIsTooOld) {
  Join();
  std::vector<int> botScores;
  for (const LeaderboardPerson& person : Table().Rank()) {
    if (person.isBot) botScores.push_back(person.statValue);
  }
  EXPECT_THAT(botScores, ElementsAre(Ge(400), Ge(300), Ge(200), Ge(100), 5));
  const std::string table = Prefs::GetString("databaseKey");
  game.Quit();

  // The first newcomer still gets the same table after 100 minutes; after 130 minutes the table is
  // too old and the second one gets another.
  for (const int minutesLater : {100, 130}) {
    Driver other({});
    Enter(other);
    other.Away(minutesLater * 60);
    JoinWith(other);
    EXPECT_EQ(Prefs::GetString("databaseKey") == table, minutesLater == 100);
    other.Quit();
  }
  Launch();
  // Five bots, this player and the newcomer of 100 minutes make seven. The one of 130 minutes sits
  // elsewhere.
  EXPECT_THAT(Table().listOfPeople, SizeIs(7));
}

TEST_F(LiveEventTest, ASecondProcessJoinsTheTableWhileThisOneKeepsScoring) {
  Play("setting playerName Ada");
  Join();
  Score(1000);
  int score = StoredScore();
  // The rival's script fails unless Ada, with her 1000 points and more, stands in the top row.
  files.Write("rival.play", fmt::format(R"(
    setting database {}
    setting playerName Bo
    include {}/tests/walkthroughs/economy/parts/join.play
    expect text Row0 Ada)",
                                        (files.Path() / "shared.db").string(), kSourceFolder));

  Process rival(fmt::format("'{}' --seed 2 '{}'", BuiltProgram("playtest"), (files.Path() / "rival.play").string()));
  // Each round writes one more point while the rival is joining. The equal scores below show that
  // neither process overwrote the other's records.
  ASSERT_TRUE(Eventually([&] {
    Score(1);
    ++score;
    return !rival.IsRunning();
  }));
  EXPECT_EQ(rival.Wait(), 0);
  EXPECT_EQ(StoredScore(), score);
  Backend().RefreshLiveOpsDatabase();
  game.Wait(0.5);
  EXPECT_THAT(Table().listOfPeople, SizeIs(7));
  EXPECT_THAT(Table().listOfPeople, Contains(Field(&LeaderboardPerson::displayName, "Bo")));
}

// The amounts 1, 10, 100 and 1000 each fill their own digit, so the final sum tells which were
// lost or counted twice: 1101 would lack the 10.
TEST_F(LiveEventTest, PointsWaitWhileOfflineOrUnwrittenAndArriveTogether) {
  Join();
  const int start = StoredScore();
  Play("setting reachability none");
  Score(1);
  Play("setting reachability local \n setting fail.database.merge true");
  Score(10);
  EXPECT_EQ(Table().LocalPerson()->statValue, start);
  // Now writing works but listing the table fails, and the points must still wait.
  Play("expect not log 'UPDATED SCORE' \n setting fail.database.merge false \n setting fail.database.list true");
  Backend().RefreshLiveOpsDatabase();
  Score(100);
  EXPECT_EQ(StoredScore(), start);

  Play("setting fail.database.list false \n restart \n until log 'SETUP TIMER'");
  Score(1000);
  EXPECT_EQ(StoredScore(), start + 1111);
  // The points held back are cleared once written, or the next score would add them again.
  EXPECT_EQ(Prefs::GetInt("liveEventTempScore"), 0);
}

TEST_F(LiveEventTest, ALevelScoresOnceHoweverOftenItsDialogOpens) {
  Join();
  const int start = StoredScore();
  Play(
      "tap Play \n level 20.1 \n tap HelpButton \n wait 0.5 \n tap SkipButton \n until dialog LevelDoneBattlePass \n "
      "wait 1");
  // Closing and raising the dialog again runs its opening a second time. Were the level scored
  // there each time, the sum would hold the skipped level's points twice.
  UIManager::closeDialog.Raise(DialogIDs::LevelDoneBattlePass);
  game.Wait(0.5);
  Open(DialogIDs::LevelDoneBattlePass);
  EXPECT_EQ(StoredScore(), start + Controller().Settings().scoreForSkippedLevel);
}

// Each case lets one kind of database call fail and checks how far the joining got. In all of them
// the loader must have gone after eleven seconds and the wallet must be unchanged.
TEST_F(LiveEventTest, AFailedCallWhileJoiningLeavesNothingStuck) {
  // Whether the player has a table afterwards, and whether its countdown runs.
  const std::tuple<std::string, bool, bool> cases[] = {
      {"merge", false, false}, {"get", false, false},  {"where", false, false}, {"set", true, true},
      {"add", true, false},    {"update", true, true}, {"list", true, false}};
  for (const auto& [call, seated, running] : cases) {
    SCOPED_TRACE(call);
    Driver player({});
    Enter(player);
    // The database is the player's own, so no table from an earlier case is found. The failure is
    // set only after the event is enabled, so that start-up itself succeeds.
    player.Run("setting database own.db \n start \n until log 'LIVE OPS ENABLED' \n setting fail.database." + call +
               " true");
    Backend().OptedInLiveOpsEvent();
    player.Run("wait 11 \n expect not shown EventLoader \n expect wallet 0 2 3");
    EXPECT_EQ(Prefs::Has("databaseKey"), seated);
    EXPECT_EQ(Controller().remainingTime > 0, running);
    // Only a failed update still lets the board open. After a failed set the player has a table
    // and a countdown, but no board.
    EXPECT_EQ(player.Holds("dialog LiveOpsLeaderboardDialog"), call == "update");
    player.Quit();
  }
}

// A failed add leaves a table without a countdown, as the cases above show. 'SETUP TIMER' after
// the restart tells that the joining went on.
TEST_F(LiveEventTest, AJoiningThatBrokeOffGoesOnAfterARestartAndStillPays) {
  Play("start \n until log 'LIVE OPS ENABLED' \n setting fail.database.add true");
  Backend().OptedInLiveOpsEvent();
  Play("wait 1 \n restart \n until log 'SETUP TIMER' \n until dialog MainMenu");
  EndEventIn(game);
  // Alone at the table, the player has the workdays' first prize.
  Play("tap Collect \n wait 0.5 \n tap Collect \n until wallet 300 4 4");
}

// Each case breaks in after the event has ended. The wallet starts at 0 2 3 and must end at 50 2
// 3; a second payment would show 100.
TEST_F(LiveEventTest, ThePrizeIsPaidOnceWhateverComesBetweenTheEndAndTheCollecting) {
  const std::pair<const char*, std::function<void(Driver&)>> cases[] = {
      {"the table cannot be loaded again",
       [](Driver& player) {
         player.Run("setting fail.database true \n away 5 \n wait 1");
         UIManager::closeDialog.Raise(DialogIDs::LiveOpsLeaderboardDialog);
         player.Wait(0.5);
         Controller().LiveOpsButtonClicked();
         player.Run("wait 1.5 \n tap Collect \n wait 0.5 \n tap Collect");
       }},
      {"the table arrives after the prize was taken",
       [](Driver& player) {
         // The table comes four seconds late, after both taps. The eight seconds waited below are
         // long enough for it to arrive and do harm if it could.
         player.Run("setting lag.database.list 4 \n away 5 \n tap Collect \n wait 0.5 \n tap Collect");
       }},
      {"another reward takes the slot",
       [](Driver& player) {
         player.Run("tap Collect \n wait 0.5");
         // Replaces the reward in the shared slot between the two taps; the wallet must still show
         // the event's prize and not this one.
         Constants::rewardableItemStatic = Reward("churn_reward_2");
         player.Run("tap Collect");
       }},
      {"the game is closed on the prize", [](Driver& player) { player.Run("tap Collect \n wait 0.5 \n restart"); }}};
  for (const auto& [what, interrupt] : cases) {
    SCOPED_TRACE(what);
    Driver player({});
    Enter(player);
    player.Run("setting database own.db");
    JoinWith(player);
    AddRivalsIn(player, 3, "Boss");
    EndEventIn(player);
    interrupt(player);
    player.Run("wait 8 \n expect wallet 50 2 3 \n expect not dialog LiveOpsLeaderboardDialog");
    EXPECT_FALSE(Prefs::Has("databaseKey"));
    player.Quit();
  }
}

// Each failure is set before the launch and lifted after quitting. The last start then shows that
// an earlier failure is not remembered.
TEST_F(LiveEventTest, WithoutTheServicesOrTheEventsRecordThereIsNoEventUntilTheNextStart) {
  for (const std::string failure : {"remoteConfig.check", "database.get"}) {
    SCOPED_TRACE(failure);
    Play("setting fail." + failure + " true");
    Launch();
    Play(failure == "remoteConfig.check" ? "expect log 'there is no database'" : "expect log 'look the event up'");
    EXPECT_FALSE(Controller().liveOpsEnabled);
    game.Quit();
    Play("setting fail." + failure + " false");
  }
  Play("start \n until log 'LIVE OPS ENABLED'");
}

TEST_F(LiveEventTest, AnEndedEventWithoutTheOwnRecordPaysNothingAndIsClearedAway) {
  Join();
  // With another id, the record written while joining is no longer the player's own. The reward
  // put in the slot next stands for a leftover that must not be paid in place of a prize.
  Prefs::SetString("MyID", "somebody-else");
  Constants::rewardableItemStatic = Reward("churn_reward_2");
  Play("away 90000 \n until dialog LiveOpsLeaderboardDialog \n wait 1.5 \n tap Collect \n wait 1");
  Play("expect not dialog LiveOpsRewardDialog \n expect not pref databaseKey \n expect wallet 0 2 3");
  EXPECT_FALSE(Constants::showLiveOpsFinishedDialog);
}

TEST_F(LiveEventTest, AWorkdayInvitationThatWasNeverTakenDoesNotSetTheWeekendsPrizes) {
  // 259200 seconds are three days, which takes the game from the workday event into the weekend
  // before the player opts in.
  Play("start \n until log 'LIVE OPS ENABLED' \n away 259200 \n tap DismissNotifications \n wait 1");
  Backend().OptedInLiveOpsEvent();
  Play("until dialog LiveOpsLeaderboardDialog");
  // The weekend's first prize is 500 coins; the workdays' first prize brought 300 in the test
  // above.
  EXPECT_EQ(Controller().GetRewardFromEvent(1)->FirstAmount(), 500);
  EXPECT_EQ(Controller().GetRewardFromEvent(40)->FirstAmount(), 80);
}

TEST_F(LiveEventTest, ATableLargerThanTheBoardStillGivesThePlaceAndNamesAreShownAsWritten) {
  Join();
  AddRivalsIn(game, 12, "<b>Boss</b>");
  Play(
      "away 90000 \n until dialog LiveOpsLeaderboardDialog \n wait 1.5 \n expect text Row0 '<b>Boss</b>' \n tap "
      "Collect");
  // Twelve rivals with 9000 points stand ahead, so the player's place is 13 or lower down, beyond
  // the rows of the board.
  EXPECT_GE(Controller().GetLiveOpsRewardIndex(), 13);
  Play("wait 0.5 \n tap Collect \n until wallet 50 2 3");
}

TEST_F(LiveEventTest, ThePlainLayoutWaitsForTheTableAndPreviewsPrizes) {
  Join();
  // The delay keeps the refreshed table away long enough to see the layout waiting with its
  // loader.
  Play("setting lag.database 1");
  Backend().RefreshLiveOpsDatabase();
  std::ofstream(files.Path() / "board.json") << R"({ "name": "Board",
    "components": {
      "LiveOpsLeaderBoardLevelDone": { "playersHolderWorld": "List", "timertext": "Timer/Label", "timerHolder": "Timer", "loader": "Wait" },
      "LeaderboardPresentReward": {
        "bubbleAnimation": "Preview", "coinsRewardHolder": "Coins", "hintsRewardHolder": "Hints", "skipsRewardHolder": "Skips",
        "coinsReward": "Coins/Amount", "hintsReward": "Hints/Amount", "skipsReward": "Skips/Amount" } },
    "children": [
      { "name": "Wait" }, { "name": "Timer", "template": "economy/caption" },
      { "name": "Preview", "active": false, "children": [{ "name": "Back" }, { "template": "economy/prizes" }],
        "components": { "Animator": { "states": { "open": { "Prizes.active": true } } } } },
      { "name": "List", "children": [{ "each": 6, "splice": [
        { "name": "Gap$i", "components": { "LeaderboardEmptyField": {} } }, { "name": "Seat$i", "template": "economy/events/row" }] }] }] })";
  // Mounting the folder as content lets the template "board" be found as board.json, so the file
  // has to be written by then.
  Content::Mount(files.Path());
  // A join that this layout shows must not leave the climb to the next opening of the other.
  LiveOpsLeaderBoardDialog::newEventFirstOpen = true;
  const Ref<SceneObject> board = Template::Load("board").Instantiate(Driver::Object("Dialogs"));
  EXPECT_FALSE(LiveOpsLeaderBoardDialog::newEventFirstOpen);
  Play(
      "wait 0.5 \n expect shown Board/Wait \n until shown Seat5 \n expect text Seat5 '5 pts' \n expect not shown "
      "Board/Wait");

  // The bubble plays its "open" state, which turns the prizes on. Second place brings 200 coins
  // and no skips, so the holder for skips stays hidden.
  CallByName(*board, "ShowSilverBubble");
  Play("wait 0.1 \n expect text Preview/Prizes/Coins 200 \n expect not shown Preview/Prizes/Skips");

  Play("setting lag.database 0 \n away 90000 \n until dialog LiveOpsLeaderboardDialog");
  Play("expect not shown Board/Timer");
  // Closing this board after the end leads on to the reward, just as the other board does.
  board->Get<LiveOpsLeaderBoardLevelDone>()->CloseButton();
  Play("expect dialog LiveOpsRewardDialog");
}

// The cut-off JSON neither throws nor empties the list loaded before it. Fixing the links changes
// the size part of the path from s1600 to s128.
TEST_F(LiveEventTest, ImportedBotProfilesGetThumbnailsAndOutlastABrokenImport) {
  BotsData profiles;
  profiles.LoadJson(R"({"listOfBots": [{"First_Name": "Pip", "Image_URL": "http://127.0.0.1/s1600/pip.png"}]})");
  profiles.LoadJson("{");
  profiles.FixAvatarLinks();
  EXPECT_THAT(profiles.allBotsData.listOfBots,
              ElementsAre(Field(&SingleBotData::Image_URL, "http://127.0.0.1/s128/pip.png")));
}

TEST_F(LiveEventTest, AvatarsAreFetchedNearestFirstOnlyOnceAndStoredOnlyUnderPlainNames) {
  Launch();
  // The picture served is the game's own default avatar, so the game must be running before it is
  // made.
  const std::string png = Controller().GetDefaultAvatar().ToBitmap().EncodePng();
  httplib::Server server;
  // Atomic because the server's thread counts while the test's thread reads.
  std::atomic<int> requests = 0;
  server.Get("/.*", [&](const httplib::Request& request, httplib::Response& response) {
    ++requests;
    response.set_content(request.path == "/junk" ? "no picture" : png, "image/png");
  });
  const std::string host = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  // Checks below use EXPECT and not ASSERT: an early return would destroy a joinable thread, which
  // ends the program.
  std::thread serving([&] { server.listen_after_bind(); });

  std::vector<std::string> arrived;
  const auto askForRows = [&] {
    for (int row = 1; row <= 20; ++row)
      Controller().TryDownloadIcon(host + "a", std::to_string(row), row != 12, row == 12, row == 20);
    game.Wait(1);
  };
  Constants::liveOpsAvatarTextureReady.Add(&Controller(),
                                           [&](const std::string& id, const Picture&) { arrived.push_back(id); });
  // Row 12 is asked for with flags unlike the others and comes first. Four rows below it follow,
  // then five above, then the remaining rows below and at last those above. The request for row 20
  // carries the final flag and sets the queue going.
  askForRows();
  EXPECT_EQ(fmt::format("{}", fmt::join(arrived, " ")), "12 13 14 15 16 11 10 9 8 7 17 18 19 20 6 5 4 3 2 1");

  // An id that would lead out of its folder still gives a picture for this run, but no file. The
  // others are no usable picture: plain text, a JSON file, an unknown part of a drawing, a file
  // address and a path outside the content.
  Controller().TryDownloadIcon(host + "a", "../escape", true, false, false);
  Controller().TryDownloadIcon(host + "junk", "junk", true, false, false);
  Controller().TryDownloadIcon("economy/wallet.json", "data", true, false, true);
  Controller().TryDownloadIcon("economy/art.svg#nothing", "part", true, false, true);
  Controller().TryDownloadIcon("file:///etc/passwd", "file", true, false, false);
  Controller().TryDownloadIcon("../../outside.svg", "outside", true, false, true);
  game.Wait(1);
  EXPECT_TRUE(Controller().IsIconReady("../escape"));
  EXPECT_FALSE(std::filesystem::exists(Platform::Get().dataFolder / "escape.png"));
  for (const char* id : {"junk", "data", "part", "file", "outside"})
    EXPECT_FALSE(Controller().IsIconReady(id) || Controller().IconHasBeenDownloaded(id));

  game.Quit();
  Launch();
  askForRows();
  EXPECT_TRUE(Controller().IsIconReady("20"));
  // Twenty rows, "../escape" and "junk" make 22 requests. The second launch added none, so its
  // pictures came from storage.
  EXPECT_EQ(requests, 22);

  // Rows whose pictures fail, or that have none, hold up none of the rows behind them: the queue runs from the last
  // row.
  for (int row = 21; row <= 32; ++row) {
    // Row 21 is a multiple of three as well, so it is tested first and gets the real picture. Rows
    // 24, 27 and 30 have no address and the other eight get junk. Row 21 is served last, so its
    // picture shows that the queue passed all eleven.
    const std::string address = row == 21 ? host + "b" : row % 3 == 0 ? "" : host + "junk";
    Controller().TryDownloadIcon(address, std::to_string(row), true, false, row == 32);
  }
  game.Wait(1);
  EXPECT_TRUE(Controller().IsIconReady("21"));
  // The stop must come before the join, since the thread returns only when the server stops
  // listening.
  server.stop();
  serving.join();
}
