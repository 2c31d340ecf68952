// The rules of the sky workroom's puzzles that their walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters01_10/chapter03/gyroscope.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class SkyWorkroomTest : public PuzzleEndingTest {
 protected:
  static float AngleOfThe(std::string_view name) { return Driver::Object(name)->Angle(); }
  /// The screen point on the focus wheel in that direction from its axle.
  static Vec2 OnWheel(float degrees) {
    return Driver::ScreenPointOf(Driver::Object("FocusWheel")->Position() + Vec3(Direction(degrees), 0));
  }
  // The alpha of a picture stands for its sharpness: 1 is in full focus and 0 is invisible.
  static float Sharpness(int picture) { return The<Sprite>(fmt::format("Focus{}", picture))->color.a; }
};

TEST_F(SkyWorkroomTest, ABookThatIsOutIsRefusedAndTheFirstBookBeginsAnew) {
  Open("3.1", "Books");
  // The right order is 6, 1, 8, 4, 2. Book0 breaks it after three, so the 4 and 2 that follow must
  // not finish a row that merely passed over the mistake.
  Play("tap Book6 Book1 Book8 Book0 \n wait 0.5 \n tap Book4 Book2 \n expect shown BooksGame");
  // Tapping Book6 again starts the row over instead of counting as a mistake, and Book1 is then
  // accepted a second time.
  Play("wait 0.5 \n tap Book6 Book1 \n wait 0.5 \n tap Book6 Book1");
  // Book1 is already out, so this tap is refused without spoiling the row, which the next three
  // books complete.
  Play("tap Book1 \n expect not reaction BookClick");
  Play("tap Book8 Book4 Book2 \n expect not shown BooksGame \n until not shown Book2/Out");
}

TEST_F(SkyWorkroomTest, AWrongChessmanPutsTheLampsOutAndBeginsNothing) {
  Open("3.4", "Chess");
  // Held for 0.4 s, the piece comes back up and lights no lamp, because only a short tap counts.
  Play("press RookPiece \n wait 0.4 \n expect not shown RookPiece/Unpressed \n release");
  Play("expect shown RookPiece/Unpressed \n expect not shown Light0");
  Play("tap RookPiece KnightPiece \n expect reaction KnightClick \n expect shown Light1");
  // The rook is the right first piece, but here it comes third and only counts as the mistake. It
  // does not open a new row, so the knight after it is wrong as well.
  Play("tap RookPiece \n expect reaction ChessError \n expect not reaction RookClick \n expect not shown Light0");
  Play("tap KnightPiece \n expect reaction ChessError");
}

TEST_F(SkyWorkroomTest, TheVisorStaysInAFrameThatShrinksWithTheZone) {
  UseFourThree();
  Open("3.3", "Telescope");
  // The target lies beyond the frame, so the offset measured below is the limit of the frame
  // itself.
  Play("drag Visor 5,-5");
  const Vec3 offset = Driver::Object("Visor")->Position() - Driver::Object("Visor")->Parent()->Position();
  EXPECT_NEAR(offset.x, 2.4375, 0.001);
  EXPECT_NEAR(offset.y, -2.25, 0.001);
}

TEST_F(SkyWorkroomTest, TheFocusWheelFadesItsPicturesAndSticksAtItsStops) {
  Open("3.3", "Telescope");
  struct Step {
    float finger, wheel;
    std::array<float, 3> sharpness;
  };
  // One unbroken drag, so the order of the steps matters. Pictures are sharp at 0, 120 and 240 and
  // fade out over 60 degrees: at 30 the first has 1 - 30/60 = 0.5. The wheel stops at 0 and 240.
  // Once there it waits until the finger is close again: 210, which is 30 away, leaves it at 240,
  // but 225 takes it along.
  const std::vector<Step> steps = {{30, 30, {0.5, 0, 0}}, {60, 60, {0, 0, 0}},   {120, 120, {0, 1, 0}},
                                   {260, 240, {0, 0, 1}}, {210, 240, {0, 0, 1}}, {225, 225, {0, 0, 0.75}},
                                   {-10, 0, {1, 0, 0}},   {40, 0, {1, 0, 0}},    {15, 15, {0.75, 0, 0}}};
  game.Press(OnWheel(0));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.finger);
    game.Move(OnWheel(step.finger));
    game.Step();
    EXPECT_NEAR(AngleOfThe("FocusWheel"), step.wheel, 0.1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Sharpness(i), step.sharpness[i], 0.01);
  }
  game.Release();
}

TEST_F(SkyWorkroomTest, TheFocusWheelFollowsAFingerThatCrossesTheSeamOfItsAngle) {
  Open("3.3", "Telescope");
  Play("turn FocusWheel+0,0.7 FocusWheel 100");
  game.Press(OnWheel(190));
  // From 190 to 170 is a turn of -20, so the wheel goes from 100 to 80. Signed angles would read
  // -170 and then 170, a leap of 340.
  game.Move(OnWheel(170));
  game.Step();
  EXPECT_NEAR(AngleOfThe("FocusWheel"), 80, 0.5);
  game.Release();
}

TEST_F(SkyWorkroomTest, ARingSettlesOnTheNearestEighthWithItsNumbersUpright) {
  Open("3.5", "Gyroscope");
  const auto ring = The<PrstenRotate_3_5>("Ring0");
  // Eighths are 45 degrees apart: 200 is 20 from 180 and 25 from 225, so it rests at 180, and 350
  // goes on to 360, which reads 0. At 22.5 both neighbours are equally far, and the ring stays
  // where it is.
  for (const auto& [released, rests] : {std::pair{30.0f, 45.0f}, {10, 0}, {350, 0}, {200, 180}, {22.5f, 22.5f}}) {
    ring->TurnTo(released);
    ring->MoveToClosestAngle();
    Play("ready");
    EXPECT_FLOAT_EQ(AngleOfThe("Ring0"), rests);
    EXPECT_NEAR(AngleDelta(AngleOfThe("Ring0/Number3"), 0), 0, 0.001);
  }
}

TEST_F(SkyWorkroomTest, TheLastRingFinishesTheGyroscopeWhileItStillGlides) {
  Open("3.5", "Gyroscope");
  Play("turn Ring0/Number0 Ring0 -90 \n expect shown GyroscopeGame \n turn Ring1/Number0 Ring1 150");
  Play("expect not shown GyroscopeGame");
  // More than 46 shows that the ring has not yet reached its rest at 45, although the game is
  // already closed. The glide must run on to its end regardless.
  EXPECT_GT(AngleOfThe("Ring1"), 46);
  Play("wait 0.5");
  EXPECT_FLOAT_EQ(AngleOfThe("Ring1"), 45);
}

TEST_F(SkyWorkroomTest, ASkipStopsARingThatGlides) {
  Open("3.5", "Gyroscope");
  Play("turn Ring1/Number0 Ring1 150");
  Skip();
  Play("wait 0.5");
  // The same turn ends at 45 in the test above. Finding 0 after half a second shows that the glide
  // did not carry on after the skip.
  EXPECT_EQ(AngleOfThe("Ring1"), 0);
}

}  // namespace
