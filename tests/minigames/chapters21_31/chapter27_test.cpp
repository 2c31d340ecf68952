// The rules of the mountain's puzzles that their walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters21_31/chapter27/gems.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class MountainTest : public PuzzleEndingTest {
 protected:
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
  static bool Lit(int mark) { return The<Sprite>("Mark" + std::to_string(mark))->color != Color{1, 1, 1, 1}; }
  void Press(std::string_view gem) {
    game.Press(Driver::ScreenPointOf(At(gem)));
    game.Step();
  }
};

// The altar's order is 4, 1, 6, 0, 3, 5, 2.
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

}  // namespace
