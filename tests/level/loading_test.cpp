/*
 * Checks how level content reaches the scene: loads that replace each other, fail or meet damaged
 * files, and levels that are downloaded from a server. LoadingTest breaks or adds files in the
 * fixture's content folder, while DownloadTest takes files away and serves them over loopback.
 * Both steer failures, free space and the kind of connection through settings, and then watch
 * dialogs, logs, prefs and the files left on disk.
 */
#include "engine/assets/content_check.h"
#include "engine/assets/template.h"
#include "engine/assets/value.h"
#include "engine/engine.h"
#include "level/content/asset_management_controller.h"
#include "level/content/custom_addressables_controller.h"
#include "level/content/load_atlas.h"
#include "level/content/mini_game_finisher.h"
#include "level/level_test.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "platform/content/content_catalogue.h"
#include "platform/storage/files.h"
#include "support/loopback_server.h"
#include "ui/sound/sound_manager.h"

namespace {

namespace fs = std::filesystem;
using LoadingTest = LevelTest;

TEST_F(LoadingTest, ANewLoadReplacesOneUnderWay) {
  Play("level 1.1");
  // The step counts let the second load cut in at different stages of the first. Index 3 is 1.1
  // and index 4 is 9.5, so 9.5 has to win each round, with a single room and nothing left over
  // from the other level.
  for (const int steps : {1, 3, 6, 10, 20, 30}) {
    for (const int index : {3, 4}) {
      LevelManager::instance->singleLevel = Order().finalLevels[index];
      Order().LoadLevelFromScene();
      game.Wait(steps * Clock::kStep);
    }
    AwaitLevel();
    Play("wait 1 \n expect shown Urn");
    EXPECT_EQ(Scene::FindEvery("Room").size(), 1u) << steps;
    EXPECT_FALSE(Scene::Find("Cupboard")) << steps;
  }
}

TEST_F(LoadingTest, TheSoundsOfAReplacedLoadDoNotOpenTheGate) {
  Play("level 1.1");
  int reports = 0;
  // Added once 1.1 is loaded, so its sounds are not counted. Of the two loads that follow at once,
  // the replaced one must stay silent, which leaves one report.
  SoundManager::soundsForLevelLoaded.Add(nullptr, [&] { ++reports; });
  for (const char* level : {"9.5", "10.1"}) SoundManager::instance->LoadSoundsForLevel(level);
  Play("wait 2");
  EXPECT_EQ(reports, 1);
}

// The failing probe makes the failed load look like a lost connection. Once both settings are
// cleared, the waiting load recovers without another RestartLevel().
TEST_F(LoadingTest, AFailedLoadIsRetriedUntilItWorks) {
  Play("level 9.5 \n setting fail.content.instantiate true \n setting fail.probe true");
  Order().RestartLevel();
  Play("until dialog NoInternetLevelDialog \n wait 12 \n expect not shown Room");
  Play("setting fail.content.instantiate false \n setting fail.probe false");
  Play("level 9.5 \n expect not dialog NoInternetLevelDialog \n follow");
}

TEST_F(LoadingTest, ADamagedFileIsNamedUntilItIsMended) {
  Play("level 9.5");
  const fs::path room = content.Path() / "levels/9.5/room.json";
  const std::string whole = Files::Read(room).value();
  Files::Write(room, "garbage");
  // The rescan makes the content take notice of the file changed on disk; the mended file below
  // needs one too.
  Content::Rescan();
  Order().RestartLevel();
  Play("until dialog LevelDamagedDialog \n expect text DamagedFile levels/9.5/room.json");
  // Waiting on shows that damage is not mistaken for a lost connection, which would bring the
  // other dialog.
  Play("wait 6 \n expect dialog LevelDamagedDialog \n expect not dialog NoInternetLevelDialog");
  Files::Write(room, whole);
  Content::Rescan();
  Play("until not dialog LevelDamagedDialog \n follow \n expect pref LevelStateTemple9.5 Completed");
}

// A bar without a room makes 97.1 an error. 97.2 has its record alone, which is how a level that
// lies on a server looks, so it is not reported.
TEST(ContentCheck, ALevelWithFilesButNoRoomIsAnError) {
  const TempFolder folder;
  folder.Write("levels/97.1/level.json", "{}");
  folder.Write("levels/97.1/bar.json", "{}");
  folder.Write("levels/97.2/level.json", "{}");
  Engine engine(folder.Path());
  const std::vector<std::string> errors = CheckContent();
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("level 97.1 has no room"))) << "97.2 is served";
}

// The second template is expected twice: once through the loader's reference and once through
// loading the whole extras folder. Of the two sheets requested, the missing one never calls back,
// so one picture arrives.
TEST_F(LoadingTest, LoadsTemplatesAndSheetsOnDemand) {
  content.Write("extras/first.json", R"({"name": "First"})");
  content.Write("extras/second.json", R"({"name": "Second"})");
  Launch();
  const char* const loader = R"({"components": {"AssetRefObjectData": {"_sqrARef": "extras/second.json"}}})";
  Template::FromValue(Value::Parse(loader), "loader").Instantiate();
  LevelManager::instance->Run(LevelManager::instance->InitAndWaitUntilLoaded("extras"));
  std::vector<Picture> sheets;
  for (const char* name : {"ui/icons.svg", "ui/no_such_sheet.svg"}) {
    LoadAtlas::atlasRequested.Raise(name, [&](Picture sheet) { sheets.push_back(sheet); });
  }
  Play("until log 'InitAndWaitUntilLoaded FINISHED' \n expect shown First");
  EXPECT_EQ(Scene::FindEvery("Second").size(), 2u);
  EXPECT_EQ(sheets.size(), 1u);
}

TEST_F(LoadingTest, AFinisherFindsItsPuzzleByName) {
  Play("level 1.1 \n tap Riddle \n ready");
  const Ref<MinigameObject> riddle = MinigameController::instance->currentMinigame;
  std::vector<Ref<MiniGameFinisher>> finishers;
  for (const std::string& name : {riddle->GetInteractableName(), std::string("Nowhere")}) {
    finishers.push_back(SceneObject::Create("Finisher")->Add<MiniGameFinisher>());
    finishers.back()->minigameName = name;
  }
  // The names are set after Add(), so the finishers get a step in which to look for their puzzle.
  // An unknown name leaves minigame empty.
  game.Step();
  EXPECT_EQ(finishers[0]->minigame, riddle);
  EXPECT_FALSE(finishers[1]->minigame);
}

TEST_F(LoadingTest, ListsALevelsSoundsAndItems) {
  Play("level 20.1");
  CustomAddressablesController::TagSoundsForLevel("20.1");
  // Hidden hammers are included, since an item may not be showing when the level opens.
  for (const Ref<SceneObject> hammer : Scene::FindEvery("Hammer", Hidden::Include)) {
    CustomAddressablesController::GetSelectableNameFromPrefab("20.1", *hammer);
  }
  Play("expect log 'sound: Aquarium_Reveal levelLabel: 20.1' \n expect log 'found selectable asset: 20.1Hammer'");
}

/// The levels after 1.1 have only their records in the build; the rest lies on a loopback server.
class DownloadTest : public LevelTest {
 protected:
  DownloadTest() {
    Play("level 1.1");
    // The catalogue has to be made while the content is still complete, because the files it lists
    // are removed below.
    server->Serve(ContentCatalogue::kFileName, ContentCatalogue::OfContent().ToJson());
    for (const char* path :
         {"levels/9.5/room.json", "levels/9.5/bar.json", "levels/10.1/room.json", "levels/10.1/bar.json"}) {
      server->Serve(path, Content::Read(path));
      fs::remove(content.Path() / path);
    }
    // The game is started again by the tests, and then finds 9.5 and 10.1 without their rooms and
    // bars.
    game.Quit();
    Play("setting contentAddress " + server->Address());
  }

  void PressPlayAtTheWall() {
    Launch();
    Play("until log 'has available levels'");
    Play("wait 2 \n tap PlaySection/Play");
  }

  // Optional so that a test can shut the server down with reset() and prove that a level plays
  // from disk.
  std::optional<LoopbackServer> server{std::in_place};
};

TEST_F(DownloadTest, ALevelIsDownloadedThroughTheWallAndPlayed) {
  // Too little room for the download in the background, and enough for the dialog's.
  Play("setting freeSpaceMb 149");
  PressPlayAtTheWall();
  // At 149 MB the background download holds back, so 9.5 is still missing when the dialog shows.
  // The tests below start it at 150 MB, while the dialog needs no more than 100.
  Play("until dialog AdditionalContentWifiDialog \n wait 1 \n expect pref LevelDownloadStateTemple9.5 NotDownloaded");
  Play("tap Download");
  Play("until dialog MainMenu \n expect pref LevelDownloadStateTemple10.1 Downloaded \n quit");

  // With the server gone, 9.5 can be played just from what the dialog has downloaded.
  server.reset();
  Play("level 1.1");
  Fire("Level Skipped");
  GoOn();
  Play("level 9.5 \n follow \n expect pref LevelStateTemple9.5 Completed");
}

TEST_F(DownloadTest, AnAlteredDownloadFailsAndLeavesNothing) {
  // Replaced after the catalogue was made, so the room no longer matches its entry there. The
  // unaltered bar must not stay behind either, or half a level would lie in the downloads.
  server->Serve("levels/9.5/room.json", "{}");
  Play("setting freeSpaceMb 100");
  PressPlayAtTheWall();
  Play("until dialog AdditionalContentWifiDialog \n wait 1");
  Play("tap Download");
  Play("until log 'DownloadDialog DownloadFailed'");
  EXPECT_FALSE(fs::exists(game.options.dataFolder / "downloads/levels/9.5/bar.json"));
  EXPECT_TRUE(AssetManagementController::instance->DidHitTheWall());
}

TEST_F(DownloadTest, ADamagedDownloadIsSetAsideAndFetchedAgain) {
  Play("setting freeSpaceMb 1000");
  Launch();
  Play("until pref LevelDownloadStateTemple10.1 Downloaded \n quit");
  const fs::path room = game.options.dataFolder / "downloads/levels/9.5/room.json";
  // Damaged between two runs, so the next start meets a level that is marked as downloaded but
  // cannot be read. It is renamed, not deleted, and the server supplies it again.
  Files::Write(room, "{");
  Play("level 9.5 \n follow \n expect pref LevelStateTemple9.5 Completed");
  EXPECT_TRUE(fs::exists(room.string() + ".damaged-1"));
}

TEST_F(DownloadTest, ALevelThatShipsTakesNothingFromTheDownloads) {
  const fs::path level = game.options.dataFolder / "downloads/levels/20.1";
  // The readable file must not appear in a level that ships with the build. The broken one is set
  // aside all the same, which shows that the folder was looked at and that Stray was left out on
  // purpose.
  Files::Write(level / "stray.json", R"({"name": "Stray", "labels": ["InteractableAssets"]})");
  Files::Write(level / "zzz.json", "{");
  Play("level 20.1 \n expect not shown Stray \n follow");
  EXPECT_TRUE(fs::exists(level / "zzz.json.damaged-1"));
}

TEST_F(DownloadTest, TheWallSaysWhatIsWrong) {
  // Settings carry over from case to case: the second still has the carrier connection of the
  // first. The first has both troubles, 99 MB and mobile data, and shows that the lack of space is
  // named before the connection.
  const std::pair<const char*, const char*> cases[] = {
      {"setting freeSpaceMb 99 \n setting reachability carrier", "ClearSpace"},
      {"setting freeSpaceMb 100", "MobileData"},
      {"setting fail.probe true", "ConnectToInternet"},
  };
  for (const auto& [settings, dialog] : cases) {
    Play(settings);
    game.BeginGesture();
    PressPlayAtTheWall();
    Play(fmt::format("until dialog AdditionalContent{}Dialog \n expect not dialog MainMenu \n quit", dialog));
  }
}

TEST_F(DownloadTest, TheBackgroundTakesOneLevelOnMobileDataAndAllOnWifi) {
  Play("setting freeSpaceMb 150 \n setting reachability carrier");
  Launch();
  // The extra wait gives a second download time to begin, so that 10.1 staying NotDownloaded means
  // something.
  Play("until pref LevelDownloadStateTemple9.5 Downloaded \n wait 5");
  Play("expect pref LevelDownloadStateTemple10.1 NotDownloaded \n setting reachability local");
  // The switch to wifi is followed by this call, which sets the background going again for the
  // remaining level.
  AssetManagementController::instance->LevelsLoaded(true);
  Play("until pref LevelDownloadStateTemple10.1 Downloaded");
}

TEST_F(DownloadTest, ADialogPassesOverNoLevelBesideABackgroundDownload) {
  // The lag keeps the background busy with 9.5 when Download is tapped. The dialog must wait for
  // that level and still fetch 10.1, which the background leaves alone on mobile data.
  Play("setting freeSpaceMb 150 \n setting reachability carrier \n setting lag.content.download 6");
  PressPlayAtTheWall();
  Play("until dialog AdditionalContentMobileDataDialog \n wait 1");
  Play("tap Download");
  Play("until dialog MainMenu \n expect pref LevelDownloadStateTemple10.1 Downloaded");
}

}  // namespace
