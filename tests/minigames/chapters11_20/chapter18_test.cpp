// The rules of the celestial temple's puzzles that their walkthroughs do not show.
#include "engine/physics/collider.h"
#include "minigames/chapters11_20/chapter18/diamond_particles.h"
#include "minigames/chapters11_20/chapter18/scroll_keypad.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"
#include "minigames/puzzle_ending_test.h"

namespace {

// Plays the celestial temple's puzzles by scripted input and checks the reactions fired, the
// objects shown and where things stand. For puzzles in a close-up, its disappearance stands for
// the solution, so many tests stop one step short, see it still shown, and then take the last
// step. The order puzzles are tested by making a mistake and then entering only what should be
// left, which shows how much of the try the puzzle kept.
class CelestialTempleTest : public PuzzleEndingTest {
 protected:
  /// Taps the left plate's buttons, given by number.
  void Press(const std::string& buttons) {
    // Makes a single tap line, so "2 0 2" becomes "tap LeftButton2 LeftButton0 LeftButton2". Each
    // character other than a space is one button, so numbers have a single digit.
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
  // After "2 0 2" the last 2 is wrong as the third sign but counts as a new first one, so only 0 3
  // 1 is left and no bad sound comes. After "2 3" the 3 cannot start the order, so all four are
  // left.
  for (const auto& [presses, bad, rest] :
       {Case{"2 0 2", false, "0 3 1"}, {"2 3", true, "2 0 3 1"}, {"0", true, "2 0 3 1"}, {"2 0 3 2", false, "0 3 1"}}) {
    SCOPED_TRACE(presses);
    Open("18.1", "PlateLeft");
    Press(presses);
    EXPECT_EQ(Holds("reaction minigameClickBad"), bad);
    // Every press, right or wrong, clicks.
    EXPECT_TRUE(Holds("reaction minigameClickGood1") || Holds("reaction minigameClickGood2") ||
                Holds("reaction minigameClickGood3"));
    // Leaves out the last digit and the space before it: "0 3 1" gives "0 3", and the 1 is pressed
    // separately below.
    Press(rest.substr(0, rest.size() - 2));
    EXPECT_TRUE(Holds("shown PlateLeftGame"));
    Press(rest.substr(rest.size() - 1));
    EXPECT_FALSE(Holds("shown PlateLeftGame"));
  }
}

TEST_F(CelestialTempleTest, AButtonHeldAndDraggedLightsButEntersNothing) {
  Open("18.1", "PlateLeft");
  // The pointer leaves its starting point while held, which makes this a drag and not a click; the
  // lit picture replaces the unlit one until the release.
  Play("press LeftButton2 \n move LeftButton2+0.6,0 0.5 \n wait 0.1");
  EXPECT_TRUE(Holds("shown LeftOn2"));
  EXPECT_FALSE(Holds("shown LeftOff2"));
  Play("release \n wait 0.1");
  EXPECT_FALSE(Holds("shown LeftOn2"));
  EXPECT_TRUE(Holds("shown LeftOff2"));
  // These three would finish the order if the dragged 2 had been entered.
  Press("0 3 1");
  EXPECT_TRUE(Holds("shown PlateLeftGame"));
}

TEST_F(CelestialTempleTest, AGoldPlateCountsOnlyAtTheEndOfItsTrackAndThenFades) {
  // The plates are in the level itself, so no close-up is opened; quitting first puts them back at
  // their start.
  game.Quit();
  // Let go half way, it stays there, and a tap moves nothing.
  Play("level 18.1 \n press GoldLeft \n move -5.2,1.35 0.3 \n release \n wait 0.4 \n tap GoldLeft \n wait 0.4");
  EXPECT_FALSE(Holds(R"(reaction "GoldLeft slid")"));
  EXPECT_THAT(Driver::Object("GoldLeft")->Position().y, testing::FloatNear(1.35f, 0.05f));
  // Flung to the end in one frame, where it goes quiet at once, it still counts.
  Play("press GoldLeft \n move GoldLeftEnd+-1.75,0.5 0 \n release \n wait 0.1");
  EXPECT_TRUE(Holds(R"(reaction "GoldLeft slid")"));
  // The plate can no longer be touched once it has counted, though it is still fading.
  EXPECT_FALSE(Driver::Object("GoldLeft")->Get<BoxCollider>()->IsEnabled());
  Play("until not shown GoldLeft");
}

TEST_F(CelestialTempleTest, TheDialIsSetWhenTheRingsTurnsFromUprightAddUpToSevenDegrees) {
  // Each turn is measured the shorter way from upright: 3, 358 and 2 give 3 + 2 + 2 = 7, which is
  // just enough, while 356 makes it 9. The single 350 counts as 10.
  for (const auto& [outer, middle, inner, set] :
       {std::tuple{3.0f, 358.0f, 2.0f, true}, {3, 356, 2, false}, {0, 0, 7, true}, {350, 0, 0, false}}) {
    SCOPED_TRACE(middle);
    Open("18.2", "StarDial");
    Driver::Object("Outer")->SetAngle(outer);
    Driver::Object("Middle")->SetAngle(middle);
    Driver::Object("Inner")->SetAngle(inner);
    // A release is enough, without a turn; the rings never snap on the way.
    Play("tap Inner");
    EXPECT_EQ(Holds("shown StarDialGame"), !set);
    if (set) {
      // Once set, the rings are brought exactly upright; otherwise they stay as they were left.
      EXPECT_EQ(Driver::Object("Middle")->Angle(), 0);
    } else {
      EXPECT_NEAR(Driver::Object("Middle")->Angle(), middle, 0.001);
    }
  }
}

TEST_F(CelestialTempleTest, AWindowLetGoOverNoneGoesBackAndOneDroppedOnAnotherKeepsThePickedOne) {
  Open("18.2", "Lift");
  const Vec3 home = Driver::Object("Window5")->Position();
  Play("drag Window5 Window5+0.9,0");
  EXPECT_LT(Distance(Driver::Object("Window5")->Position(), home), 0.001);
  EXPECT_TRUE(Holds("reaction pieceRelease"));
  // Picked, then another pair traded by a drop: the pick stays, and a tap on the picked one lets it go.
  Play("tap Window2");
  // Both places are noted before the trade, since each window is then compared with the other's
  // old place.
  const Vec3 zero = Driver::Object("Window0")->Position(), one = Driver::Object("Window1")->Position();
  Play("drag Window0 Window1");
  EXPECT_LT(Distance(Driver::Object("Window0")->Position(), one), 0.001);
  EXPECT_LT(Distance(Driver::Object("Window1")->Position(), zero), 0.001);
  EXPECT_TRUE(Holds("shown Picked2"));
  Play("tap Window2");
  EXPECT_FALSE(Holds("shown Picked2"));
}

TEST_F(CelestialTempleTest, TheCubesAreSetOnlyWhenAllSevenSignsHold) {
  Open("18.3", "Numbers");
  // 2 4 1 below 6 3 5: only the bottom row's first sign fails.
  Play("drag Cube4 Cube5 \n drag Cube1 Cube6 \n drag Cube3 Cube5");
  EXPECT_TRUE(Holds("shown NumbersGame"));
  EXPECT_TRUE(Holds("reaction KockicaRelease"));
  // Trading 4 and 2 makes the bottom row 4 2 1, which puts the failing sign right and keeps the
  // other six.
  Play("drag Cube4 Cube2");
  EXPECT_FALSE(Holds("shown NumbersGame"));
}

TEST_F(CelestialTempleTest, ASkipBuildsBothGemsAndAGemPutAwayInMidSlideLandsLevelAndCovered) {
  Open("18.3", "Forge");
  // Holding and letting go leaves the ruby partly built, so the skip has to finish it as well as
  // the untouched sapphire.
  Play("press Ruby \n wait 1.5 \n release");
  Skip();
  const auto ruby = The<DiamondObj_18_3>("Ruby");
  EXPECT_EQ(ruby->currentState, 4);
  EXPECT_FALSE(Holds("shown Spark"));
  // Switched off straight after the skip, the ruby gets no time to slide; it has to be level and
  // covered at once.
  ruby->object->SetActive(false);
  EXPECT_EQ(ruby->object->LocalPosition().y, 0);
  // Looks among hidden objects and reads the setting's own flag, because the ruby is switched off
  // at this moment.
  EXPECT_TRUE(Scene::FindEvery("RubySetting", Hidden::Include).at(0)->IsActiveSelf());
  ruby->object->SetActive(true);
  Play("wait 0.5");
  // The sapphire was left alone and reaches the same end by its ordinary slide.
  EXPECT_EQ(Driver::Object("Sapphire")->LocalPosition().y, 0);
  EXPECT_TRUE(Holds("shown SapphireSetting"));
}

TEST_F(CelestialTempleTest, WhicheverCrystalHandleArrivesFirstLightsALampAndTheSecondOpensTheGate) {
  game.Quit();
  // The lamps light from the left, one for each handle that is down.
  Play("level 18.4 \n drag HandleRight HandleRightEnd+-0.85,0 \n until reaction kristalJedan \n until shown LampLeft");
  EXPECT_FALSE(Holds("shown LampRight"));
  EXPECT_FALSE(Holds("shown Tube"));
  Play(
      "until not shown HandleRight \n drag HandleLeft HandleLeftEnd+0.85,0 \n until reaction kristalDva \n until shown "
      "Tube");
  // The second handle fires its own reaction and does not repeat the first one's.
  EXPECT_FALSE(Holds("reaction kristalJedan"));
}

TEST_F(CelestialTempleTest, AWrongBlowStartsTheTuneAgainAndCountsWhenItIsTheFirstHorn) {
  // The tune is 4 1 0 2 3 4 3 0 1; what is left of it must finish it.
  struct Case {
    std::string blows, rest;
  };
  // In the first case the wrong 4 already counts as the tune's first blow, so the rest begins at
  // 1. The 2 in the second case cannot start the tune, so all nine are needed. The third case
  // slips on the very last blow and still keeps its 4.
  for (const auto& [blows, rest] :
       {Case{"4 1 4", "1 0 2 3 4 3 0 1"}, {"4 1 2", "4 1 0 2 3 4 3 0 1"}, {"4 1 0 2 3 4 3 0 4", "1 0 2 3 4 3 0 1"}}) {
    SCOPED_TRACE(blows);
    Open("18.5", "Horns");
    std::string line = "tap";
    for (const char horn : blows + " " + rest) {
      if (horn != ' ') line += std::string(" Horn") + horn;
    }
    // The cut falls before the last horn's name, so the close-up can be checked with one blow
    // missing. The piece cut off keeps its leading space and can follow "tap" directly.
    const size_t last = line.rfind(' ');
    Play(line.substr(0, last));
    EXPECT_TRUE(Holds("reaction rogClick"));
    EXPECT_TRUE(Holds("shown HornsGame"));
    Play("tap" + line.substr(last));
    EXPECT_FALSE(Holds("shown HornsGame"));
  }
}

TEST_F(CelestialTempleTest, WhileTheHintPlaysARightPlaceKeepsItsNumberAndASkipShowsTheNumbersUnoutlined) {
  Open("18.5", "NumberTablet");
  const auto first = The<ScrollNumber_18_5>("Place0");
  Play("tap Place0 Place0");
  // Two taps bring the first place to its right number, which the hint then protects.
  EXPECT_EQ(first->currentIndex, 2);
  Puzzle::Current()->ShowHint();
  Play("tap Place0");
  EXPECT_EQ(first->currentIndex, 2);
  EXPECT_FALSE(Holds("reaction keypadClick"));
  // This place is still wrong, so it goes on turning while the hint plays.
  Play("tap Place1");
  EXPECT_EQ(The<ScrollNumber_18_5>("Place1")->currentIndex, 1);
  Skip();
  EXPECT_EQ(The<ScrollNumber_18_5>("Place3")->currentIndex, 5);
  // The index counts from 0 and the digits' names from 1, so index 5 shows the digit named 6.
  EXPECT_TRUE(Holds("shown Digit3_6"));
  EXPECT_FALSE(Holds("shown Outline3"));
}

}  // namespace
