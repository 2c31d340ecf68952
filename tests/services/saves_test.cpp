// Saving and loading in the running game.
#include "economy/wallet/economy_manager.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/profile/achievement_catalogue.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "services/gameservices/game_services_controller.h"
#include "services/gameservices/other_game_centers.h"
#include "services/gameservices/saves/desktop_cloud_saves.h"
#include "services/gameservices/saves/save_load_controller.h"
#include "services/gameservices/saves/save_load_slot_ios.h"
#include "support/game_test.h"

namespace {

using Record = AndroidCloudSaveLoad::GoogleCloudPrefs;

class Saves : public GameTest {
 protected:
  void SetUp() override { Play("setting signIn accept \n setting fail.ads true \n level 3.2"); }

  static int& Coins() { return EconomyManager::instance->inventory->coinsBalance; }
  static SingleLevel::LevelState StateOf(int index) {
    return LevelOrder::instance->defaultLevels.at(index)->levelState;
  }

  /// One level further on, with other coins and no music.
  static Record LaterRecord() {
    // The running game's own record fills the fields not set here. Some of the rest is
    // deliberately off, such as a level number of 1000 beside four names and a state called
    // "Unheard of", and loading has to cope with it.
    Record record = AndroidCloudSaveLoad::instance->PrepareToSave();
    record.levelsName = {"3.2", "15.5", "99.1", "20.1"};
    record.levelsState = {"Completed", "Active", "Completed", "Unheard of"};
    record.levelNumber = 1000;
    record.musicOn = false;
    record.inventoryJson = R"({"coinsBalance": 777})";
    return record;
  }
};

TEST_F(Saves, ASlotBringsBackLevelsWalletAndSwitches) {
  for (const int slot : {0, 2}) Files::Write(SaveLoadController::SlotFile(slot), WriteSaveRecord(LaterRecord()));
  // Slots 0 and 2 are taken, so 1 is the first free one.
  EXPECT_EQ(SaveLoadSlotIOS::ReturnId(), 1);
  SaveLoadController::instance->SetCustomSaveFromFile(2, false);
  // The checks come after a restart, so they see what the load had stored and not just what it had
  // set in memory.
  Play("expect shown SaveLoader \n wait 3 \n expect not shown SaveLoader \n restart \n until shown Services \n wait 2");
  EXPECT_EQ(LevelOrder::instance->activeLevelIndex, 2);
  EXPECT_EQ(Coins(), 777);
  // Music that is off shows as a missing preference, not as a stored false.
  EXPECT_FALSE(Prefs::Has("MusicOn"));
}

TEST_F(Saves, ABadSlotChangesNothingAndIsSetAsideBeforeItIsReplaced) {
  Record badWallet = LaterRecord();
  badWallet.inventoryJson = R"({"coinsBalance": "many"})";
  const int coins = Coins();
  // The first record is sound apart from a wallet with text for a number, and the second is cut
  // off. The first also says that level 3.2 is completed, so index 1 staying Active shows that a
  // record is not applied in part.
  for (const std::string& bytes : {WriteSaveRecord(badWallet), WriteSaveRecord(LaterRecord()).substr(0, 700)}) {
    Files::Write(SaveLoadController::SlotFile(0), bytes);
    SaveLoadController::instance->SetCustomSaveFromFile(0, false);
    Play("wait 1.1 \n expect not shown SaveLoader \n expect shown Toast");
    EXPECT_EQ(StateOf(1), SingleLevel::LevelState::Active);
    EXPECT_EQ(Coins(), coins);
  }
  // Slot 0 still holds the cut record. Saving over it must keep those bytes under another name.
  SaveLoadController::instance->SaveGameToFileSlot(0, false);
  EXPECT_TRUE(Files::Exists(game.options.dataFolder / "playerInfo0.dat.damaged-1"));
}

TEST_F(Saves, AWellFormedRecordOfNonsenseLeavesTheGamePlayable) {
  for (const char* state : {"Locked", "Active", "Completed", "FinalSkipped"}) {
    SCOPED_TRACE(state);
    Record record = AndroidCloudSaveLoad::instance->PrepareToSave();
    // With one state for all levels, there may be no active level or nothing but active ones, and
    // the game must still get to its menu.
    std::ranges::fill(record.levelsState, state);
    // These texts hold a step up in a path, bytes that are not UTF-8 and a markup tag, wherever
    // they may be shown or used.
    record.deviceId = record.timeOfSave = record.currentLevel = record.currentLanguage = "../\xff\xc3<b>";
    // The balances are the lowest and the highest 32-bit integers, where one more step would
    // overflow.
    record.inventoryJson = R"({"coinsBalance": -2147483648, "hintsBalance": 2147483647})";
    Files::Write(SaveLoadController::SlotFile(0), WriteSaveRecord(record));
    Play("restart \n until dialog MainMenu \n wait 2 \n tap SettingsGear \n wait 0.5 \n tap LoadFromSlot \n wait 0.5");
    Play("tap Slot0 \n wait 4 \n expect not shown SaveLoader \n expect dialog MainMenu");
  }
}

TEST_F(Saves, AStoreWithoutFilesStartsTheLevelsOnlyOnce) {
  const Ref<EpicCloudSaveLoad> store = SceneObject::Create("Desktop")->Add<EpicCloudSaveLoad>();
  store->SignInFailed();
  Play("expect log SteamAfterLoad \n wait 3");
  // The levels have started once by now. A new gesture begins here so that the last check is about
  // what the two later calls log.
  game.BeginGesture();
  store->FileMissing();
  store->Load();
  Play("expect not log SteamAfterLoad");
}

TEST_F(Saves, AutosavesFollowOnlyASavedGameThatLoaded) {
  SavedGames& games = Platform::Get().savedGames;
  games.Commit({"mine"}, WriteSaveRecord(LaterRecord()));
  const auto loadThenAutosave = [&](const std::string& failing) {
    // The whole map is replaced, so just the named failure is in force. "nothing" is a name used
    // to let the load go through.
    Platform::Get().settings.failures = {{failing, true}};
    GameServicesController::instance->LoadGameProgress();
    Play("wait 0.1 \n tap Row1/Pick \n until shown SaveLoader \n wait 1.2 \n expect not shown SaveLoader");
    // The failure ends before the autosave, which must itself succeed for the name it chose to be
    // seen.
    Platform::Get().settings.failures.clear();
    GameServicesController::instance->AutoSave();
    Play("wait 2");
    return games.List().front().name;
  };
  game.Step();
  // A saved game that could not be opened, or that holds rubbish as below, must not be
  // overwritten, so the autosave goes to a game of its own. Only after a good load does it go to
  // "mine".
  EXPECT_EQ(loadThenAutosave("gameServices.open"), "Autosave");
  games.Commit({"mine"}, "rubbish");
  game.Step();
  EXPECT_EQ(loadThenAutosave("nothing"), "Autosave");
  games.Commit({"mine"}, WriteSaveRecord(LaterRecord()));
  game.Step();
  EXPECT_EQ(loadThenAutosave("nothing"), "mine");
  EXPECT_EQ(Coins(), 777);
}

TEST_F(Saves, TheOtherBuildsRecordsKeepProgressToo) {
  const Ref<SceneObject> holder = SceneObject::Create("Desktop");
  holder->Add<CustomAppleGameCenterController>()->AutoSave();
  EXPECT_EQ(SaveLoadController::ReturnDataForSlot(SaveLoadController::SlotFile(0, true)).value().currentLevel, "1");
  EXPECT_EQ(holder->Add<EpicCloudSaveLoad>()->PrepareToSave().value().levelsName.at(1), "3.2");

  const Ref<SteamCloudSaveLoad> desktop = holder->Add<SteamCloudSaveLoad>();
  // Nothing has been saved here yet, so Load has to report false.
  EXPECT_FALSE(desktop->Load());
  EXPECT_TRUE(desktop->Save());
  // The level is locked by hand between saving and loading, so that Completed can only have come
  // from the saved record.
  LevelOrder::instance->defaultLevels.at(0)->SetLevelState(SingleLevel::LevelState::Locked);
  EXPECT_TRUE(desktop->Load());
  EXPECT_EQ(StateOf(0), SingleLevel::LevelState::Completed);

  // A user id with a step up in a path must make Save refuse.
  Prefs::SetString("profile.userId", "../elsewhere");
  EXPECT_FALSE(desktop->Save());
}

TEST_F(Saves, TheServiceKnowsEveryAchievementOfTheGame) {
  const auto& achievements = GameServicesController::instance->achievements;
  EXPECT_EQ(achievements.size(), AchievementCatalogue::Shipped().achievements.size());
  for (const Ref<SingleAchievement> achievement : achievements) {
    const int steps = AchievementCatalogue::Shipped().At(achievement->googleAchId).steps;
    // An achievement that is not incremental counts as one step, whatever its own steps field
    // says.
    EXPECT_EQ(steps, achievement->isIncremental ? achievement->steps : 1) << achievement->googleAchId;
  }
}

}  // namespace
