// The rules of the town market's puzzles that their walkthroughs do not show.
#include "minigames/chapters11_20/chapter12/apples.h"
#include "minigames/chapters11_20/chapter12/tetris.h"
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

TEST_F(TownMarketTest, APearlStringMovesOnlyFromAPearlAndByTheEndNearerIt) {
  Open("12.3", "Pearls");
  // A free socket takes nothing, and the finger draws no pearl after it.
  Play("press Cell0 \n move Cell1 \n release \n expect not reaction KuglicaMove");
  Play("expect field Cell1 Sprite.enabled false \n expect field Cell2 Sprite.enabled true");
  // The gold string's last pearl pulls at the back: its first pearl goes.
  Play("press Cell10 \n move Cell11 \n release \n expect reaction KuglicaMove");
  Play("expect field Cell11 Sprite.enabled true \n expect field Cell16 Sprite.enabled false");
  // Its middle pearl, now as near one end as the other, pulls nothing into a socket by neither end; by the first, it
  // pulls.
  Play("press Cell10 \n move Cell5 \n move Cell0 \n release");
  Play("expect field Cell5 Sprite.enabled false \n expect field Cell0 Sprite.enabled false");
  Play(
      "press Cell15 \n move Cell16 \n release \n expect field Cell16 Sprite.enabled true \n expect field Cell11 "
      "Sprite.enabled false");
}

TEST_F(TownMarketTest, EachStudCountsTheShapeOnTopAndEveryShapeMustCoverItsOwn) {
  Open("12.3", "Blocks");
  Play("drag ShapeA Stud0+1,-0.5 \n drag ShapeB Stud7+0.5,0");
  // The long shape, laid over the first column, takes two studs from the corner shape.
  Play("drag ShapeE Stud5 \n drag ShapeC Stud11+0,0.5 \n expect shown BlocksGame");
  EXPECT_EQ(The<TetrisPuzzlePiece_12_3>("ShapeA")->triggerCount, 2);
  EXPECT_EQ(The<TetrisPuzzlePiece_12_3>("ShapeE")->triggerCount, 2);
  Play("drag ShapeE Stud9 \n expect not shown BlocksGame");
}

TEST_F(TownMarketTest, AShapeStopsAtTheEdgeOfItsBox) {
  Open("12.3", "Blocks");
  const Ref<SceneObject> shape = Driver::Object("ShapeE");
  const Vec3 anchor = Driver::Object("BlocksGame")->Position();
  // Each way on its own: beyond the right and the bottom, it stands in the corner.
  Play("drag ShapeE ShapeE+3,-3.55");
  EXPECT_NEAR(shape->Position().x, anchor.x + 6, 1e-4);
  EXPECT_NEAR(shape->Position().y, anchor.y - 5, 1e-4);
}

}  // namespace
