// With garbage in what it reads, the game starts, says what it ignored, and keeps the rest.
#include <climits>

#include "engine/assets/content.h"
#include "level/level_order.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/sql.h"
#include "support/game_test.h"
#include "support/read_only.h"
#include "support/walkthroughs.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The first two bytes cannot occur in UTF-8, and the rest is neither JSON nor XML. The braces and
// %s would also show up if the text were ever used as a format string.
constexpr const char* kNoise = "\xff\xfe{{<%s\x01";

class GarbageTest : public GameTest {
 protected:
  std::string LogText() {
    // Quitting first lets the game finish its log. The game no longer runs afterwards, so a test
    // calls this last or starts it again.
    Play("quit");
    return Files::Read(game.options.dataFolder / "log.txt").value();
  }

  // Gives the game a copy of the content, so that Spoil does not touch the source folder. It has
  // to run before Spoil, because the copy fails on a file that is already there, and before the
  // game starts.
  void UseOwnContent() {
    game.options.contentFolder = folder.Path() / "content";
    fs::copy(fs::path(kSourceFolder) / "content", game.options.contentFolder, fs::copy_options::recursive);
  }
  void Spoil(const std::string& file, std::string_view bytes) { folder.Write("content/" + file, bytes); }

  TempFolder folder;
};

class GarbageInPreferences : public GarbageTest, public testing::WithParamInterface<PreferenceStore::Entry> {};

TEST_P(GarbageInPreferences, SpoilsNeitherLevelsNorWallet) {
  game.RunFile(WalkthroughOf("economy/parts/join"));
  Play("quit");
  // The keys come from the database of a game that was really played, so new preferences are
  // spoilt too without being listed here.
  const auto rows = SqlConnection(game.options.dataFolder / "preferences.db").Run("SELECT key FROM preferences");
  {
    // The block closes the store before the game opens the same file again.
    PreferenceStore store(game.options.dataFolder);
    for (const SqlRow& row : rows) {
      const auto& key = std::get<std::string>(row[0]);
      // Level 20.1, the wallet and the answers on consent and age stay. The game must therefore
      // come up at index 1, level 3.2, although that level's own entry is spoilt.
      const bool isKept = key.ends_with("20.1") || key == "LocalUserInventory" || key == "consent.answer";
      if (!isKept && key != "userAgePrefsKey") store.Set(key, GetParam());
    }
  }
  Play("start \n until dialog MainMenu \n wait 6 \n expect wallet 0 2 2");
  EXPECT_EQ(LevelOrder::instance->activeLevelIndex, 1);
  // Finishing the level after the bad start shows that the game can still be played and can store
  // over the garbage.
  Play("recover");
  game.RunFile(WalkthroughOf("3.2"));
  Play("until dialog LevelDoneBattlePass \n wait 4");
  EXPECT_THAT(LogText(), HasSubstr("The preference LevelStateSkyWorkroom3.2"));
}

// The kinds are unreadable text, JSON of the wrong shape, both ends of the int range and a float
// far too large for an int, so that a reader meets wrong types as well as wrong values.
INSTANTIATE_TEST_SUITE_P(Kinds, GarbageInPreferences,
                         testing::Values(kNoise, R"({"levelNames": 7})", INT_MAX, INT_MIN, 3e38f));

TEST_F(GarbageTest, ARemoteValueSpoilsOnlyItself) {
  // The values are valid JSON but mostly of the wrong type or shape. The user_inventory among them
  // is good, and its 70 coins must still arrive: they are part of the 100 in the wallet at the
  // end.
  folder.Write("remote.json", R"({
    "storyEnabledOnRemote": [], "isDefaultLocation": "perhaps", "battlePassRewards": 7, "cross_promo": "{",
    "live_ops_settings_v2": {"liveOpsList": "none"}, "level_order_ABTEST": {"levelNames": [1]},
    "LevelsBlackListRemoteKey": true, "hint_pack_3": {"amount": "five"}, "ad_placement_start": [[]],
    "user_inventory": {"coinsBalance": 70}, "level_finished_reward": {"rewards": [{"amount": 1e99}]}})");
  Play(fmt::format("setting remoteConfig '{}'", (folder.Path() / "remote.json").string()));
  game.RunFile(WalkthroughOf("20.1"));
  Play("until dialog LevelDone \n tap Continue \n until wallet 100 2 3");
  const std::string log = LogText();
  for (const char* named : {"value storyEnabledOnRemote", "value isDefaultLocation", "value level_order_ABTEST",
                            "value battlePassRewards", "value cross_promo", "value live_ops_settings_v2",
                            "value LevelsBlackListRemoteKey", "value hint_pack_3", "value level_finished_reward"}) {
    EXPECT_THAT(log, HasSubstr(named));
  }
}

TEST_F(GarbageTest, ALanguageFileSpoilsOnlyItself) {
  UseOwnContent();
  Spoil("text/help.json", kNoise);
  Spoil("text/screens.json", R"({"unheardOf": 7})");
  Spoil("Localization/Spanish.xml", kNoise);
  Spoil("platform/texts.json", kNoise);
  // This one is well-formed XML without the expected texts. The English file is spoilt as well, so
  // the consent form has no good file in either language and must still be shown.
  Spoil("GdprLocalizations/es.xml", "<root><line>Hola</line></root>");
  Spoil("GdprLocalizations/en.xml", kNoise);
  // The language is set before the start, so that the spoilt Spanish files are the ones asked for.
  // The heading must then read Settings, in English, as Spanish.xml cannot be read.
  Play(R"(setting language es
          start
          until shown BirthYear
          wait 0.1
          press EarlierYears
          wait 1.5
          release
          wait 0.5
          tap ConfirmYear
          until shown ConsentForm
          quit
          level 20.1
          tap SettingsButton
          ready
          expect text AllSettings Settings
          key back)");
  game.RunFile(WalkthroughOf("20.1"));
  const std::string log = LogText();
  for (const char* file : {"help.json", "screens.json", "Spanish.xml", "texts.json", "es.xml", "en.xml"}) {
    EXPECT_THAT(log, HasSubstr(file));
  }
}

TEST_F(GarbageTest, SettingsAndSlotsSpoilNothing) {
  // The files are there before the first start, so the game finds them as if left by an earlier
  // run.
  for (const char* file : {"settings.json", "playerInfo0.dat", "playerInfo1.dat", "documents.db"}) {
    Files::Write(game.options.dataFolder / file, kNoise);
  }
  Play(
      "menu 15.5 \n tap SettingsGear \n wait 0.5 \n tap LoadFromSlot \n expect log 'Toast: That save cannot be read' "
      "\n wait 2");
  // Index 2 is level 15.5, where the menu was opened: the unreadable slot has not moved the
  // player.
  EXPECT_EQ(LevelOrder::instance->activeLevelIndex, 2);
  EXPECT_THAT(LogText(), testing::AllOf(HasSubstr("settings.json"), HasSubstr("playerInfo0.dat")));
}

TEST_F(GarbageTest, ProgressThatCannotBeHadIsToldOfInTheGame) {
  Play("menu 15.5 \n quit");
  {
    // The folder is read-only just within this block, since the database is overwritten right
    // after it. The progress was stored before, while that was still possible.
    const ReadOnly readOnly(game.options.dataFolder);
    Play("start \n expect log 'Toast: Your progress cannot be stored here' \n until dialog MainMenu");
    EXPECT_EQ(LevelOrder::instance->activeLevelIndex, 2) << "the progress that is there is played";
    Play("quit");
  }
  Files::Write(game.options.dataFolder / "preferences.db", kNoise);
  // With an unreadable database the game begins as for a new player, who is asked for the year of
  // birth.
  Play("start \n expect log 'Toast: The stored progress could not be read' \n until shown BirthYear");
}

}  // namespace
