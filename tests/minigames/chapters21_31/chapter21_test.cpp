// The rules of the swamp's puzzles that their walkthroughs do not show.
#include "minigames/chapters21_31/chapter21/turtle.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class SwampTest : public PuzzleEndingTest {
 protected:
  static Color LegColor(const std::string& leg) { return The<Skeleton>("TurtleFigure")->FindSlot(leg)->color; }
};

TEST_F(SwampTest, AWrongLegStartsNoNewTryEvenWhenItIsTheFirstOfTheOrder) {
  Open("21.2", "Turtle");
  // The order is BackLeft, FrontRight, FrontLeft, BackRight: the third press is wrong, though it is the order's first.
  Play("tap BackLeft FrontRight BackLeft \n expect field TurtleGame TurtleController_21_2.tasterCount 0");
  Play("tap FrontRight FrontLeft BackRight \n wait 1 \n expect not shown Egg1");
  Play("tap BackLeft FrontRight FrontLeft BackRight \n until shown Egg1");
  // Until the egg is picked up the legs are deaf: no paddle, no tint.
  Play("press FrontLeft \n expect not reaction TurtleClick");
  EXPECT_EQ(LegColor("FrontLeft"), The<TurtleLegTaster_21_2>("FrontLeft")->defaultColor);
  game.Release();
}

TEST_F(SwampTest, ALegIsTintedOnlyWhilePressedAndTheWinningOneIsLeftUntinted) {
  Open("21.2", "Turtle");
  const auto leg = The<TurtleLegTaster_21_2>("BackLeft");
  Play("press BackLeft \n wait 0.1");
  EXPECT_EQ(LegColor("BackLeft"), leg->tintColor);
  // Dragged off and let go: not a click, and the colour still comes back.
  Play("move FrontRight 0.3 \n release \n wait 0.1");
  EXPECT_EQ(LegColor("BackLeft"), leg->defaultColor);
  // That press counted: the order goes on from its second leg.
  Play("tap FrontRight FrontLeft BackRight \n until shown Egg1 \n tap Egg1 \n until shown Bar/Egg1");
  // The last press of the second order finishes with the finger still down; the turtle stays in view untinted.
  const auto last = The<TurtleLegTaster_21_2>("FrontRight");
  Play("tap BackRight FrontLeft BackLeft \n press FrontRight \n wait 0.1");
  EXPECT_FALSE(puzzle->object->IsActive());
  EXPECT_EQ(LegColor("FrontRight"), last->defaultColor);
  game.Release();
}

TEST_F(SwampTest, ASkipGivesTheEggsNotYetTakenAndThenFinishes) {
  struct Case {
    bool firstTaken;
    float finishesAfter;
  };
  for (const Case c : {Case{false, 1.25f}, Case{true, 0.5f}}) {
    SCOPED_TRACE(c.firstTaken);
    Open("21.2", "Turtle");
    if (c.firstTaken)
      Play(
          "tap BackLeft FrontRight FrontLeft BackRight \n until shown Egg1 \n tap Egg1 \n"
          "until field TurtleGame TurtleController_21_2.firstCollected true");
    ending.clear();
    WatchEnding();
    Skip();
    Play(fmt::format("wait {}", c.finishesAfter - 0.1f));
    EXPECT_TRUE(ending.empty());
    Play("wait 0.2");
    EXPECT_EQ(ending, Steps{"finish"});
    Play("until shown Bar/Egg1 \n until shown Bar/Egg2");
  }
}

TEST_F(SwampTest, TheCrocodileSnapsAndCannotBeTappedUntilItHasSunkBack) {
  game.Quit();
  Play("level 21.2 \n tap Crocodile \n expect reaction croc_attack");
  Play("wait 4 \n tap Crocodile \n expect not reaction croc_attack");
  Play("wait 0.6 \n tap Crocodile \n expect reaction croc_attack");
}

}  // namespace
