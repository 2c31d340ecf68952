// The rules of the dungeon's puzzles that their walkthroughs do not show.
#include "minigames/chapters21_31/chapter22/slider_lock.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class DungeonTest : public PuzzleEndingTest {
 protected:
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
};

TEST_F(DungeonTest, ATapBesideTheBoltsDoesNothingAndTheLastBoltStillGlidesHomeOnceTheLockIsOpen) {
  Open("22.1", "Latches");
  const float start = At("Bolt0").y;
  Play("tap Panel \n wait 0.5 \n expect not reaction pieceClick");
  EXPECT_FLOAT_EQ(At("Bolt0").y, start);
  EXPECT_EQ(The<SliderObject>("Bolt0")->GetCurrentPosition(), 1);

  Play("tap Bolt0 Bolt0 Bolt0 \n tap Bolt1 Bolt1 \n tap Bolt2 \n tap Bolt3 Bolt3");
  EXPECT_FALSE(Slider_MG::instance->finished);
  TapNow("Bolt3");
  game.Step();
  // The press that sets the last bolt finishes at once, while that bolt has only begun to drop.
  EXPECT_TRUE(Slider_MG::instance->finished);
  EXPECT_GT(At("Bolt3").y, At("Height0").y + 0.5f);
  Play("wait 1");
  EXPECT_NEAR(At("Bolt3").y, At("Height0").y, 0.01);
}

}  // namespace
