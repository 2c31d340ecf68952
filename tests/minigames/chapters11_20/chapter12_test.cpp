// The rules of the town market's puzzles that their walkthroughs do not show.
#include "minigames/chapters11_20/chapter12/apples.h"
#include "minigames/puzzle_ending_test.h"
#include "ui/effects/fade_in_out.h"

namespace {

class TownMarketTest : public PuzzleEndingTest {};

TEST_F(TownMarketTest, TheApplesGoInThreeRoundsAndBarTheSackTillThen) {
  Play("level 12.1");
  // The sack lies under the heap: a tap on it takes the top apples.
  Play("tap Cover \n expect reaction \"Apples tapped\" \n expect not reaction \"Cover tapped\" \n wait 0.5");
  Play("expect not shown Top0 \n expect shown Middle0 \n expect shown Bottom0");
  const Ref<JabukeController_12_1> heap = The<JabukeController_12_1>("Apples");
  // An apple that may not fade stays, and its round is used up all the same.
  The<FadeInOutSprite>("Middle1")->NoMoreFade();
  heap->ClickOnApples();
  Play("wait 0.5 \n expect not shown Middle0 \n expect shown Middle1 \n expect shown Bottom0");
  EXPECT_EQ(heap->index, 2);
  Play("tap Apples \n wait 0.5 \n expect not shown Bottom0");
  // The fourth call changes nothing.
  Play("tap Apples \n expect reaction \"Apples cleared\" \n wait 0.5 \n expect shown Middle1");
  EXPECT_EQ(heap->index, 3);
  Play("tap Cover \n expect reaction \"Cover tapped\"");
}

TEST_F(TownMarketTest, AHeapWithFewerGroupsStopsAtTheLast) {
  Play("level 12.1");
  const Ref<JabukeController_12_1> heap = The<JabukeController_12_1>("Apples");
  heap->allApples.resize(1);
  heap->ClickOnApples();
  heap->ClickOnApples();
  EXPECT_EQ(heap->index, 1);
  Play("wait 0.5 \n expect not shown Top0 \n expect shown Middle0");
}

}  // namespace
