// The rules of the swamp's puzzles that their walkthroughs do not show.
#include "minigames/chapters21_31/chapter21/turtle.h"
#include "minigames/framework/mechanics/puzzle.h"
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

/// The finger on the winch's rim, at that angle round its hub.
Vec2 OnTheRim(float degrees) {
  return Driver::ScreenPointOf(Driver::Object("WinchGame")->Position() + Vec3(Direction(degrees), 0) * 2.0f);
}

TEST_F(SwampTest, TheWinchTurnsOnlyClockwiseAFewDegreesAtATimeAndGrowsOneCrateAfterTheOther) {
  Open("21.4", "Winch");
  const auto winch = Driver::Object("WinchGame");
  const auto crate0 = Driver::Object("Crate0"), crate1 = Driver::Object("Crate1");
  const float authored = crate0->LocalScale().x;
  game.Press(OnTheRim(90));
  game.Step();
  // Anticlockwise: nothing turns, but the finger's new angle is where the next clockwise move counts from.
  game.Move(OnTheRim(120));
  game.Step();
  EXPECT_NEAR(WrapAngle(winch->Angle()), 0, 1e-3);
  EXPECT_EQ(crate0->LocalScale().x, authored);
  // Thirty degrees clockwise in one event turns it by the most that one event may, four.
  game.Move(OnTheRim(90));
  game.Step();
  EXPECT_NEAR(WrapAngle(winch->Angle()), 356, 1e-3);
  EXPECT_NEAR(crate0->LocalScale().x, 0.6f + 4 * 0.4f / 180, 1e-4);
  game.Release();
  game.Step();
  Play("turn WinchGame+0,2 WinchGame -180");
  Play("expect field WinchGame BoxController_21_4.firstDone true");
  EXPECT_GT(crate0->LocalScale().x, 0.99f);
  // The second crate starts from 0.6 half way round and is full when the winch is back at the top.
  EXPECT_NEAR(crate1->LocalScale().x, 0.6f + (180 - WrapAngle(winch->Angle())) * 0.4f / 180, 1e-3);
  Play("turn WinchGame+0,2 WinchGame -180");
  Play("expect field WinchGame BoxController_21_4.secondDone true");
  const float wound = winch->Angle();
  Play("turn WinchGame+0,2 WinchGame -90");
  EXPECT_EQ(winch->Angle(), wound) << "a wound winch takes no more turns";
}

}  // namespace
