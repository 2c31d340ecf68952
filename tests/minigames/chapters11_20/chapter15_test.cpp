// The rules of the island's puzzles that their walkthroughs do not show.
#include "minigames/chapters11_20/chapter15/pins.h"
#include "minigames/chapters11_20/chapter15/symbol_boards.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class IslandTest : public PuzzleEndingTest {};

TEST_F(IslandTest, ANutMovesOnlyIntoTheFreeHoleNextToItOrOverOneNeighbour) {
  Open("15.2", "Coconuts");
  const Vec3 far = LocalAt("Ripe0");
  Play("tap Ripe0 \n wait 0.3 \n expect not reaction MoveCoconut");
  EXPECT_EQ(LocalAt("Ripe0"), far);
  // Over its neighbour into the middle; the free hole is now where it stood.
  Play("tap Ripe1 \n expect reaction MoveCoconut \n ready");
  EXPECT_NEAR(LocalAt("Ripe1").x, 0, 0.001);
  Play("tap Ripe0 \n expect reaction MoveCoconut \n ready");
  EXPECT_NEAR(LocalAt("Ripe0").x, -3.1, 0.001);
}

TEST_F(IslandTest, OnFourThreeTheRayStillReachesNoNutThreeHolesAway) {
  UseFourThree();
  game.Quit();
  Play("level 15.2 \n tap Cover \n until shown Shovel \n tap Shovel \n drag Bar/Shovel Mound \n until not shown Mound");
  OpenZone("Coconuts");
  // Over one nut into the middle, so that the free hole is now three holes from the nearest green nut.
  Play("tap Ripe1 \n expect reaction MoveCoconut \n ready \n tap Green0 \n expect not reaction MoveCoconut");
  Play("tap Ripe2 \n expect reaction MoveCoconut");
}

TEST_F(IslandTest, APressDuringAMoveIsIgnoredAndItsReleaseMovesNothing) {
  Open("15.2", "Coconuts");
  TapNow("Ripe2");
  TapNow("Green0");
  Play("wait 0.5");
  EXPECT_NEAR(LocalAt("Ripe2").x, 0, 0.001);
  EXPECT_NEAR(LocalAt("Green0").x, 1.55, 0.001);
}

TEST_F(IslandTest, ABoardSlidesOnlyUpAndDownWithinItsLimitsAndSettlesOnTheNearestHeight) {
  Open("15.3", "Gate");
  const auto board = The<Daske_15_3>("Board0");
  const float x = At("Board0").x;
  DragBy("Board0", {3, 9});
  EXPECT_EQ(At("Board0").x, x);
  Play("wait 0.4");
  EXPECT_NEAR(At("Board0").y, 1.8, 0.001);
  EXPECT_EQ(board->ID, 3);
  DragBy("Board0", {-2, -0.3f});
  Play("wait 0.4");
  EXPECT_EQ(At("Board0").x, x);
  EXPECT_NEAR(At("Board0").y, 1.8, 0.001);
  DragBy("Board0", {0, -20});
  Play("wait 0.4");
  EXPECT_NEAR(At("Board0").y, -1.8, 0.001);
  EXPECT_EQ(board->ID, 0);
}

TEST_F(IslandTest, ABoardStillSettlingIsNotTakenAgainButItsReleaseSettlesItAfresh) {
  Open("15.3", "Gate");
  const auto board = The<Daske_15_3>("Board0");
  DragBy("Board0", {0, 0.9f});
  game.Step();
  // Pressed and pulled down as it settles, it neither follows the finger nor slides with a sound.
  game.Press(Driver::ScreenPointOf(At("Board0")));
  game.Step();
  game.Move(Driver::ScreenPointOf(At("Board0") + Vec3(0, -2, 0)));
  game.Step();
  EXPECT_FALSE(game.Happened("reaction", "SlidePiece"));
  EXPECT_GT(At("Board0").y, 0.2);
  game.Release();
  Play("wait 0.4");
  EXPECT_NEAR(At("Board0").y, 0.6, 0.001);
  EXPECT_EQ(board->ID, 2);
}

TEST_F(IslandTest, OnFourThreeTheHeightsAndLimitsOfTheBoardsShrink) {
  UseFourThree();
  Open("15.3", "Gate");
  DragBy("Board0", {0, 9});
  Play("wait 0.4");
  EXPECT_NEAR(At("Board0").y, 1.35, 0.001);
  EXPECT_EQ(The<Daske_15_3>("Board0")->ID, 3);
}

TEST_F(IslandTest, WhileAPinSettlesOnlyThatPinCanBeTakenAgain) {
  Open("15.4", "Bolts");
  DragBy("Bolt1", {1.2f, 0});
  EXPECT_TRUE(game.Happened("reaction", "DugmePress"));
  // Another pin is not taken while the first one settles.
  const Vec3 other = LocalAt("Bolt0");
  DragBy("Bolt0", {3, 0});
  Play("wait 0.4");
  EXPECT_NEAR(LocalAt("Bolt0").x, other.x, 0.001);
  EXPECT_NEAR(LocalAt("Bolt1").x, 2.09, 0.001);
  // A pin let go where it came from settles there, and says so.
  Play("drag Bolt1 Bolt1+0.3,0 \n expect reaction DugmePress");
  EXPECT_NEAR(LocalAt("Bolt1").x, 2.09, 0.001);
}

TEST_F(IslandTest, APinTakenAgainAsItSettlesStopsWhereItIsAndSettlesAfreshWhenLetGo) {
  Open("15.4", "Bolts");
  DragBy("Bolt1", {1.2f, 0});
  game.Press(Driver::ScreenPointOf(At("Bolt1")));
  game.Step();
  const float caught = LocalAt("Bolt1").x;
  ASSERT_GT(caught, 1.2);
  ASSERT_LT(caught, 2.0);
  for (int frame = 0; frame < 15; ++frame) game.Step();
  EXPECT_NEAR(LocalAt("Bolt1").x, caught, 0.001);
  game.Release();
  game.Step();
  EXPECT_TRUE(game.Happened("reaction", "DugmePress"));
  Play("wait 0.4");
  EXPECT_NEAR(LocalAt("Bolt1").x, 2.09, 0.001);
  EXPECT_EQ(The<DugmeDrag_15_4>("Bolt1")->ID, 2);
}

TEST_F(IslandTest, OnFourThreeThePinsGoLessFarButStopAtTheSameMarks) {
  UseFourThree();
  Open("15.4", "Bolts");
  const float centre = Driver::Object("BoltsGame")->Position().x;
  game.Press(Driver::ScreenPointOf(At("Bolt0")));
  game.Step();
  game.Move(Driver::ScreenPointOf(At("Bolt0") + Vec3(8, 0, 0)), 0.3);
  game.Step();
  EXPECT_NEAR(At("Bolt0").x, centre + 1.5675, 0.001);
  game.Release();
  Play("wait 0.4");
  EXPECT_NEAR(LocalAt("Bolt0").x, 2.09, 0.001);
  EXPECT_EQ(The<DugmeDrag_15_4>("Bolt0")->ID, 2);
}

}  // namespace
