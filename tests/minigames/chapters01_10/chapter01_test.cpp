// The rules of the temple's puzzles that their walkthroughs do not show.
#include "engine/render/line_renderer.h"
#include "minigames/chapters01_10/chapter01/color_puzzle.h"
#include "minigames/puzzle_ending_test.h"
#include "scene/input/input_manager.h"

namespace {

class TempleTest : public PuzzleEndingTest {
 protected:
  static Vec3 PlaceOf(std::string_view name) { return Driver::Object(name)->Position(); }
  static bool Near(Vec3 a, Vec3 b) { return Distance(a, b) < 0.001f; }
};

TEST_F(TempleTest, RingsMustRestWithinTwelveDegreesOfTheirPlainMean) {
  Open("1.1", "Rings");
  Play("tap Stop0 Stop1 Stop2");
  // Sets the angles between press and release, because the release is what makes the controller
  // judge them.
  const auto stopAt = [&](std::array<float, 4> angles) {
    Play("press Stop3");
    // The last ring turns on until the release reaches the controller.
    for (int ring = 0; ring < 4; ++ring) Driver::Object(fmt::format("Ring{}", ring))->SetLocalAngle(angles[ring]);
    Play("release \n wait 0.1");
  };
  // The mean is taken without wrapping at 360. For 355, 5, 5, 5 it is 92.5, far from every ring,
  // although they lie within ten degrees of one another on the circle. For 117, 100, 100, 100 it
  // is 104.25, which leaves the first ring 12.75 away, just too far.
  for (const std::array<float, 4> wrong : {std::array<float, 4>{355, 5, 5, 5}, {117, 100, 100, 100}}) {
    stopAt(wrong);
    Play("expect reaction DisableSound \n expect shown RingsGame \n tap Stop3 \n expect reaction EnableSound");
  }
  // The mean is 103.75 and the first ring is 11.25 from it, so this passes. Ring2 was put at 100
  // but is expected at 115, the angle given to Ring0, and not at the mean.
  stopAt({115, 100, 100, 100});
  Play("expect not shown RingsGame");
  EXPECT_FLOAT_EQ(Driver::Object("Ring2")->LocalAngle(), 115);
}

TEST_F(TempleTest, APressOnASlidingTileTakesNone) {
  Open("1.2", "Fountain");
  const Vec3 first = PlaceOf("Tile0"), second = PlaceOf("Tile1");
  Play("press Tile0 \n move Tile1 \n release");
  // The slide must still be running here, or the press below would not test a tile in motion.
  ASSERT_TRUE(The<PuzzleBlock1_2>("Tile1")->isMoving);
  const auto puzzle = The<ColorPuzzle1_2>("FountainGame");
  // The controller is called directly with Tile1's collider as the hit. The release half a second
  // later hits nothing, and the swap must still end with the two tiles in each other's places.
  puzzle->Pressed(Vec3(0), {The<Collider>("Tile1")});
  Play("wait 0.5");
  puzzle->Released(Vec3(0), false, {});
  EXPECT_TRUE(Near(PlaceOf("Tile0"), second));
  EXPECT_TRUE(Near(PlaceOf("Tile1"), first));
}

TEST_F(TempleTest, TheColourCheckSurvivesALoopOfPipes) {
  Open("1.2", "Fountain");
  // Two like tiles on top of one another at a source lead back and forth for ever.
  for (const char* tile : {"Tile13", "Tile17"}) {
    Driver::Object(tile)->SetPosition(PlaceOf("Tile2"));
    Driver::Object(tile)->SetAngle(0);
  }
  ColorPuzzle1_2::instance->CheckColors();
  // Getting this far is the main result: a check that followed the loop without end would never
  // return to the script.
  Play("wait 1 \n expect shown FountainGame");
}

TEST_F(TempleTest, AJarTakesOnlyItsOwnPaintsAndOnlyFromAFinishedLine) {
  Open("1.2", "Fountain");
  // Yellow, straight into the purple jar.
  Driver::Object("Source1")->SetPosition(PlaceOf("Mouth4"));
  // Blue, through one straight pipe into the green jar.
  Driver::Object("Tile13")->SetAngle(0);
  Driver::Object("Source2")->SetPosition(PlaceOf("Tile13/PipeA/In"));
  ColorPuzzle1_2::instance->CheckColors();
  // The press cuts the check short before the line is finished, so even a full second later the
  // green jar has no paint. The same check, left alone for a second below, does fill it.
  Play("press Frieze \n release \n wait 1 \n expect not shown JarGreen/Paint1");

  ColorPuzzle1_2::instance->CheckColors();
  Play("wait 1 \n expect shown JarGreen/Paint1 \n expect not shown JarPurple/Paint0");
  // The check has run twice over this pipe, yet its line has just two points, so a later run must
  // not add to the points of an earlier one.
  EXPECT_EQ(The<LineRenderer>("Tile13/PipeA/Line/Stretch")->points.size(), 2u);
}

TEST_F(TempleTest, TheFountainCannotBeClosedWhileItCelebratesButAPressEndsThat) {
  Open("1.2", "Fountain");
  // The sources count up from 0 while the mouths come in the listed order, so Source1 goes to
  // Mouth2 and Source2 to Mouth1. With each source lying on a mouth, no tile has to be turned.
  for (int source = 0; const int mouth : {0, 2, 1, 4, 3, 5}) {
    Driver::Object(fmt::format("Source{}", source++))->SetPosition(PlaceOf(fmt::format("Mouth{}", mouth)));
  }
  ColorPuzzle1_2::instance->CheckColors();
  // The first press, 0.3 s into the check, does not close the game, and neither does the back key.
  // Only the press a second later does.
  Play("wait 0.3 \n press Frieze \n release \n key back \n wait 1 \n expect shown FountainGame");
  Play("press Frieze \n release \n expect not shown FountainGame");
}

TEST_F(TempleTest, WithoutItsAnimationATileTurnsTheOtherWayAtOnce) {
  Open("1.2", "Fountain");
  The<ColorPuzzle1_2>("FountainGame")->animateRotation = false;
  const float before = Driver::Object("Tile0")->Angle();
  // No wait stands between the tap and the reading of the angle, so the quarter turn has to be
  // complete at once.
  Play("tap Tile0 \n expect not log CheckColors");
  EXPECT_NEAR(AngleDelta(before, Driver::Object("Tile0")->Angle()), 90, 0.001);
}

TEST_F(TempleTest, EveryTurnCountsAQuarterAndATileIsFoundUnderTheFinger) {
  Open("1.2", "Fountain");
  const auto tile = The<PuzzleBlock1_2>("Tile0");
  EXPECT_EQ(ColorPuzzle1_2::instance->RaycastInteractable(WithZ(game.Aim("Tile0"), 0)), tile);
  EXPECT_FALSE(ColorPuzzle1_2::instance->RaycastInteractable(WithZ(game.Aim("JarGreen"), 0)));
  // The wait lets the animated turn end before the animation is switched off for the second tap.
  // Both turns must count, which brings the tile to Down.
  Play("tap Tile0 \n wait 1.6");
  ColorPuzzle1_2::instance->animateRotation = false;
  Play("tap Tile0");
  EXPECT_EQ(tile->current, PuzzleBlock1_2::Rotation::Down);
}

TEST(Permutations, ComeInTheOrderOfTheList) {
  using Lists = std::vector<std::vector<int>>;
  // Order follows the place in the list, not the value: 3 leads because it is listed first. Two
  // out of three give 3 x 2 = 6 rows, and with repetition two out of two give 2 x 2 = 4.
  EXPECT_EQ(ColorPuzzle1_2::GetPermutations<int>({3, 1, 2}, 2),
            (Lists{{3, 1}, {3, 2}, {1, 3}, {1, 2}, {2, 3}, {2, 1}}));
  EXPECT_EQ(ColorPuzzle1_2::GetPermutationsWithRept<int>({3, 1}, 2), (Lists{{3, 3}, {3, 1}, {1, 3}, {1, 1}}));
}

TEST_F(TempleTest, AGearSnapsSwapsOrGoesBack) {
  for (const int width : {1280, 960}) {
    game.options.width = width;
    Open("1.4", "Gears");
    const Vec3 driver = PlaceOf("Driver"), home = PlaceOf("Gear0");
    // Three drops that must change nothing: the driver itself cannot be moved, no gear may take
    // the driver's place, and a gear dropped on the bare plate goes home.
    Play("drag Driver Peg5/Head \n drag Gear0 Driver \n drag Gear0 Plate+-4,-2.5");
    EXPECT_TRUE(Near(PlaceOf("Driver"), driver));
    EXPECT_TRUE(Near(PlaceOf("Gear0"), home));

    // The drop is off by 0.7 both ways, about 0.99 from the head, and still snaps to the peg.
    Play("drag Gear1 Peg0/Head+-0.7,-0.7");
    EXPECT_TRUE(Near(PlaceOf("Gear1"), PlaceOf("Peg0")));
    // Peg0 is taken by Gear1, so this is a swap: Gear1 goes to the place that Gear0 left.
    Play("drag Gear0 Peg0/Head");
    EXPECT_TRUE(Near(PlaceOf("Gear0"), PlaceOf("Peg0")));
    EXPECT_TRUE(Near(PlaceOf("Gear1"), home));

    // There is no room for a second large gear beside the first, not even by a swap.
    Play("drag Gear3 Peg1/Head \n drag Gear4 Peg1/Head+0.3,0");
    EXPECT_TRUE(Near(PlaceOf("Gear3"), PlaceOf("Peg1")));
    EXPECT_TRUE(Near(PlaceOf("Gear4"), PlaceOf("Peg13")));
  }
}

TEST_F(TempleTest, TheGearsAreWonAlsoWhenClosedRightAfterTheLastDrop) {
  Open("1.4", "Gears");
  Play("drag Gear0 Peg0/Head \n drag Gear1 Peg1/Head \n drag Gear2 Peg2/Head \n drag Gear4 Peg3/Head");
  // The back key follows the last drop with no wait, so the win must be reported even though the
  // player is already leaving.
  Play("drag Gear3 Peg4/Head \n key back \n until reaction 'Gears solved'");
}

TEST_F(TempleTest, ASkipLinksTheGearsAndTheGoldTurnsThemAll) {
  Play("level 1.4 \n tap Pickaxe \n drag Bar/Pickaxe Rubble \n until shown GoldBars \n tap GoldBars");
  Play("drag Bar/GoldBars Pan \n wait 1 \n tap Gears \n ready");
  // The driver is already turning, while Gear0, not yet linked to it, stands still. That makes the
  // angles after the skip the work of the skip alone.
  EXPECT_GT(Driver::Object("Driver")->LocalAngle(), 180);
  EXPECT_EQ(Driver::Object("Gear0")->LocalAngle(), 0);

  InputManager::instance->MiniGameSkipped("GearsGame");
  Play("wait 0.5 \n expect not shown GearsGame");
  EXPECT_NEAR(Driver::Object("Gear0")->LocalAngle(), 30, 5);
  // 330 is 30 degrees the other way from 0, so Gear1 runs against Gear0. The tolerance of 5 allows
  // for the frames that fall within the half second.
  EXPECT_NEAR(Driver::Object("Gear1")->LocalAngle(), 330, 5);
  EXPECT_NEAR(Driver::Object("Golden")->LocalAngle(), 330, 5);
}

}  // namespace
