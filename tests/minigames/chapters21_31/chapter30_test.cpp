// The rules of the pub's puzzles that their walkthroughs do not show.
#include "minigames/chapters21_31/chapter30/mugs.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class PubTest : public PuzzleEndingTest {
 protected:
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
  static Ref<KriglePiece_30_4> Mug(int id) { return The<KriglePiece_30_4>("Mug" + std::to_string(id)); }
};

// The mugs start on places 2, 0, 3 and 1; all but mug 1 show their badges.
TEST_F(PubTest, AMugTurnsOnlyOnATapSlidesOnlyAlongTheShelfAndTakesNoPressWhileOneSlides) {
  for (const bool fourThree : {false, true}) {
    SCOPED_TRACE(fourThree);
    if (fourThree) {
      game.Quit();
      game.options.width = 1024;
      game.options.height = 768;
    }
    Open("30.4", "Mugs");
    const float fit = fourThree ? 0.75f : 1;
    const Vec3 centre = Driver::Object("MugsGame")->Position();
    // Dragged up and far to the right, the mug keeps to the shelf and stops at its end.
    Play("press Mug2 \n move Mug2+3,2 0.3");
    EXPECT_NEAR(At("Mug2").y - centre.y, 2.5f * fit, 1e-3);
    EXPECT_NEAR(At("Mug2").x - centre.x, 5 * fit, 1e-3);
    Play("release \n wait 0.3");
    EXPECT_TRUE(Mug(2)->symbolSideUp);
    EXPECT_NEAR(Distance2D(At("Mug2"), At("Place3")), 0, 1e-4);
    // A press in the slide that a tap starts is ignored.
    TapNow("Mug1");
    TapNow("Mug3");
    Play("wait 0.3");
    EXPECT_TRUE(Mug(1)->symbolSideUp);
    EXPECT_TRUE(Mug(3)->symbolSideUp);
  }
}

TEST_F(PubTest, TheLastTradeWinsWhileAMugIsHeldAndTheHeldMugSettlesOnItsNewPlace) {
  Open("30.4", "Mugs");
  Play("tap Mug0 Mug2 Mug3 \n drag Mug0 Place0 1.5");
  WatchEnding();
  // Mug 2 goes left past mug 3, which slides onto the last place: the shelf is tidy with mug 2 still in hand.
  Play("ready \n press Mug2 \n move Place2+0.5,0 0.4 \n wait 0.5");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_FALSE(puzzle->isAnimationActive);
  EXPECT_NEAR(Distance2D(At("Mug2"), At("Place2")), 0, 1e-4);
  EXPECT_NEAR(Distance2D(At("Mug3"), At("Place3")), 0, 1e-4);
  Play("release \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
}

TEST_F(PubTest, ASkipShowsTheTidyShelfAndLeavesTheMugsAsTheyStood) {
  Open("30.4", "Mugs");
  const Ref<KriglePiece_30_4> first = Mug(0);
  WatchEnding();
  Skip();
  Play("expect not shown Shelf \n expect shown Still3 \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_EQ(first->ID, 2);
  EXPECT_TRUE(first->symbolSideUp);
}

}  // namespace
