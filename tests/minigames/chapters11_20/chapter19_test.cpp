// The rules of the mushroom cave's puzzles that their walkthroughs do not show.
#include "minigames/puzzle_ending_test.h"

namespace {

class MushroomCaveTest : public PuzzleEndingTest {
 protected:
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
};

TEST_F(MushroomCaveTest, AWrongBarEmptiesTheTuneAndDoesNotCountAsItsStart) {
  Open("19.1", "Metallophone");
  // The third strike is wrong, even though the tune starts with that bar: the next four do not finish it.
  Play("tap Bar1 Bar4 Bar1 Bar4 Bar2 Bar3 Bar5 \n wait 0.5");
  EXPECT_TRUE(game.Holds("shown MetallophoneGame"));
  Play("tap Bar1 Bar4 Bar2 Bar3 Bar5 \n until not shown MetallophoneGame");
}

TEST_F(MushroomCaveTest, AStrikeTakesTheMalletOverItsBarAndItRestsOnceAfterTheLast) {
  Open("19.1", "Metallophone");
  Play("tap Bar3 \n expect reaction clickOne \n expect reaction MetalofonHit3 \n wait 0.5 \n tap Bar5");
  EXPECT_NEAR(At("Beater").x, At("Over5").x, 0.001);
  EXPECT_NEAR(At("Beater").y, At("Over5").y, 0.001);
  Play("wait 0.7 \n expect not reaction backToIdle \n wait 0.2 \n expect reaction backToIdle");
}

TEST_F(MushroomCaveTest, ADragOffABarOrAPressBesideTheBarsStrikesNothing) {
  Open("19.1", "Metallophone");
  const Vec3 rest = At("Beater");
  Play("drag Bar2 Bar4 \n expect not reaction clickOne \n tap Stand+0,-2.4 \n expect not reaction clickOne");
  EXPECT_EQ(At("Beater"), rest);
  EXPECT_TRUE(puzzle->blockingBugs.empty());
}

}  // namespace
