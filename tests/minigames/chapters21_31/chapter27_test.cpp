// The rules of the mountain's puzzles that their walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters21_31/chapter27/colour_sequence.h"
#include "minigames/chapters21_31/chapter27/gems.h"
#include "minigames/chapters21_31/chapter27/insects.h"
#include "minigames/chapters21_31/chapter27/paper_pieces.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class MountainTest : public PuzzleEndingTest {
 protected:
  static bool Lit(int mark) { return The<Sprite>("Mark" + std::to_string(mark))->color != Color{1, 1, 1, 1}; }
  void Press(std::string_view gem) {
    game.Press(Driver::ScreenPointOf(At(gem)));
    game.Step();
  }
};

// The tablet has the gems pressed Gem4, Gem1, Gem6, Gem0, Gem3, Gem5, Gem2: their numbers 0 to 6.
TEST_F(MountainTest, AGemCountsOnItsPressAndAWrongOneIsNoFirstStepEvenOnTheFirstGem) {
  Open("27.1", "Gems");
  Press("Gem4");
  Play("expect reaction gemPress \n expect field GemsGame PuzzleController_27_1.elementCount 1");
  EXPECT_TRUE(Lit(0));
  game.Release();
  game.Step();
  Press("Gem4");
  Play("expect reaction gemPress \n expect field GemsGame PuzzleController_27_1.elementCount 0");
  game.Release();
  EXPECT_FALSE(Lit(0));
  // Once wrong, the order begins again with its first gem.
  Play("tap Gem1 \n expect field GemsGame PuzzleController_27_1.elementCount 0");
  Play("tap Gem4 Gem1 Gem6 \n expect field GemsGame PuzzleController_27_1.elementCount 3");
  EXPECT_TRUE(Lit(2));
  EXPECT_FALSE(Lit(3));
  Play("tap Gem6 \n expect field GemsGame PuzzleController_27_1.elementCount 0");
  for (int mark = 0; mark < 7; ++mark) EXPECT_FALSE(Lit(mark)) << mark;
}

TEST_F(MountainTest, ASkippedAltarFinishesOnceAndLightsNoFurtherMark) {
  Open("27.1", "Gems");
  Play("tap Gem4 Gem1");
  WatchEnding();
  Skip();
  Play("wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_TRUE(Lit(0) && Lit(1));
  EXPECT_FALSE(Lit(2));
}

// The poster's pieces and slots share their numbers.
TEST_F(MountainTest, APieceLetGoOnAnotherPiecesSlotStaysWhereItFellOnTopAndAPlacedOneTakesNoPress) {
  Open("27.2", "Poster");
  Play("drag Piece0 Slot2+0.3,0");
  EXPECT_TRUE(game.Holds("reaction paperRelease"));
  EXPECT_NEAR(Distance2D(At("Piece0"), At("Slot2") + Vec3(0.3f, 0, 0)), 0, 0.01);
  EXPECT_EQ(The<Sprite>("Piece0")->order, 8);
  Play("drag Piece1 Slot1");
  EXPECT_NEAR(Distance2D(At("Piece1"), At("Slot1")), 0, 1e-4);
  EXPECT_EQ(The<Sprite>("Piece1")->order, 1);
  // A placed piece takes presses no more: a drag from it moves nothing.
  Play("drag Slot1 Slot1+2,0");
  EXPECT_NEAR(Distance2D(At("Piece1"), At("Slot1")), 0, 1e-4);
  Play("expect shown PosterGame");
}

TEST_F(MountainTest, APieceIsDraggedOnlyWithinItsBoxWhichIsThreeQuartersAsLargeOnAFourThreeScreen) {
  OnBothScreens([&](float fit) {
    Open("27.2", "Poster");
    const Vec3 centre = Driver::Object("PosterGame")->Position();
    Play("drag Piece2 Piece2+4,0");
    EXPECT_NEAR(At("Piece2").x - centre.x, 5 * fit, 0.01);
  });
}

// The meadow starts with fireflies 1, 3 and 4 awake; 1, 3, 5, 6 and 8 shine at the solution.
TEST_F(MountainTest, AFireflyTogglesOnlyOnAClickOfItsOwnAndTwoClicksBringItBack) {
  Open("27.4", "Fireflies");
  Play("drag Insect2 Insect2+1.5,0");
  EXPECT_FALSE(game.Holds("reaction insectClick"));
  Play("expect not shown Glow2 \n tap Insect2");
  EXPECT_TRUE(game.Holds("reaction insectClick"));
  Play("expect shown Glow2 \n tap Insect2 \n expect not shown Glow2");
  // Three of the four right taps leave the meadow open.
  Play("tap Insect4 Insect5 Insect6 \n expect shown FirefliesGame");
}

TEST_F(MountainTest, ASkipShowsTheMeadowSolvedAndFinishesOnce) {
  Open("27.4", "Fireflies");
  WatchEnding();
  Skip();
  Play("expect not shown Awake \n expect shown Solved \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
}

// The lamps' order is red 0, green 3, violet 6, orange 1, pink 7.
TEST_F(MountainTest, AFullWrongAttemptGoesOutAfterAMomentAndAPressInTheWaitLightsNothing) {
  Open("27.5", "Lamps");
  Play("tap Lamp0 Lamp3 Lamp6 Lamp7");
  // A lit lamp takes no press: the tap falls through and lights nothing more.
  Play("tap Lamp7 \n expect field LampsGame ColorController_27_5.elementCount 4");
  Play("tap Lamp1 \n expect shown Light1");
  // Pressed during the wait and let go after it, a tap lights neither this lamp nor the last one of the attempt.
  game.Press(Driver::ScreenPointOf(At("Lamp2")));
  game.Step();
  Play("wait 0.4");
  game.Release();
  game.Step();
  Play("expect field LampsGame ColorController_27_5.elementCount 0");
  for (const auto* light : {"Light0", "Light1", "Light2", "Light7"})
    EXPECT_FALSE(game.Holds(fmt::format("shown {}", light))) << light;
  Play("drag Lamp0 Lamp0+0.3,0.3 \n expect field LampsGame ColorController_27_5.elementCount 0");
}

TEST_F(MountainTest, ASkippedLampStandShowsItsSolvedPictureAndFinishesOnce) {
  Open("27.5", "Lamps");
  WatchEnding();
  Skip();
  Play("expect not shown Lit \n expect shown StillLight3 \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
}

}  // namespace
