// The rules of the celestial temple's puzzles that their walkthroughs do not show.
#include "engine/physics/collider.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class CelestialTempleTest : public PuzzleEndingTest {
 protected:
  /// Taps the left plate's buttons, given by number.
  void Press(const std::string& buttons) {
    std::string line = "tap";
    for (const char button : buttons) {
      if (button != ' ') line += std::string(" LeftButton") + button;
    }
    Play(line);
  }
  bool Holds(const std::string& condition) { return game.Holds(condition); }
};

TEST_F(CelestialTempleTest, AWrongPressStartsAgainAndAWrongFirstSignCountsAsTheStart) {
  // The left plate's order is 2, 0, 3, 1.
  struct Case {
    std::string presses;
    bool bad;
    std::string rest;
  };
  for (const auto& [presses, bad, rest] :
       {Case{"2 0 2", false, "0 3 1"}, {"2 3", true, "2 0 3 1"}, {"0", true, "2 0 3 1"}, {"2 0 3 2", false, "0 3 1"}}) {
    SCOPED_TRACE(presses);
    Open("18.1", "PlateLeft");
    Press(presses);
    EXPECT_EQ(Holds("reaction minigameClickBad"), bad);
    // Every press, right or wrong, clicks.
    EXPECT_TRUE(Holds("reaction minigameClickGood1") || Holds("reaction minigameClickGood2") ||
                Holds("reaction minigameClickGood3"));
    Press(rest.substr(0, rest.size() - 2));
    EXPECT_TRUE(Holds("shown PlateLeftGame"));
    Press(rest.substr(rest.size() - 1));
    EXPECT_FALSE(Holds("shown PlateLeftGame"));
  }
}

TEST_F(CelestialTempleTest, AButtonHeldAndDraggedLightsButEntersNothing) {
  Open("18.1", "PlateLeft");
  Play("press LeftButton2 \n move LeftButton2+0.6,0 0.5 \n wait 0.1");
  EXPECT_TRUE(Holds("shown LeftOn2"));
  EXPECT_FALSE(Holds("shown LeftOff2"));
  Play("release \n wait 0.1");
  EXPECT_FALSE(Holds("shown LeftOn2"));
  EXPECT_TRUE(Holds("shown LeftOff2"));
  Press("0 3 1");
  EXPECT_TRUE(Holds("shown PlateLeftGame"));
}

TEST_F(CelestialTempleTest, AGoldPlateAtTheEndOfItsLineFadesAndTakesNoMoreInput) {
  game.Quit();
  Play("level 18.1 \n tap GoldLeft \n wait 0.4");
  EXPECT_TRUE(Holds("shown GoldLeft"));
  EXPECT_FALSE(Driver::Object("GoldLeft")->Get<Collider>()->IsEnabled());
  Play("until not shown GoldLeft");
}

}  // namespace
