// The rules of the pub's puzzles that their walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters21_31/chapter30/cocktail_plates.h"
#include "minigames/chapters21_31/chapter30/eagle_jigsaw.h"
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

// The left plate's ring holds, from the top clockwise: ice, ice, ice, ice, the cherry and the lemon.
TEST_F(PubTest, SixTapsBringARingBackAndOnlyAClickOnAPlateWithAGarnishOnEachPlaceTurnsIt) {
  Open("30.5", "Plates");
  const Vec3 cherry = At("Garnish_cherry");
  Play("drag PlateA PlateA+0.8,0 \n ready \n expect field Garnish_cherry KoktelPieceCircle_30_5.posID 4");
  Play("tap PlateA \n ready \n expect field Garnish_cherry KoktelPieceCircle_30_5.posID 5");
  EXPECT_TRUE(game.Holds("reaction plocicaRotate"));
  // A tap on another plate while this ring turns is lost.
  TapNow("PlateA");
  TapNow("PlateB");
  Play("ready \n expect field Garnish_cherry KoktelPieceCircle_30_5.posID 0");
  Play("expect field Garnish_berry KoktelPieceCircle_30_5.posID 8");
  Play("tap PlateA PlateA PlateA PlateA \n ready \n expect field Garnish_cherry KoktelPieceCircle_30_5.posID 4");
  EXPECT_NEAR(Distance2D(At("Garnish_cherry"), cherry), 0, 1e-4);
  // With a garnish knocked off its place, the plate stays as it is.
  Driver::Object("Garnish_lemon")->SetPosition(cherry + Vec3(0, -3, 0));
  Play("tap PlateA \n ready \n expect field Garnish_cherry KoktelPieceCircle_30_5.posID 4");
  EXPECT_FALSE(game.Holds("reaction plocicaRotate"));
  Play("expect shown PlatesGame");
}

TEST_F(PubTest, ASkipLaysTheTrayAndLeavesTheGarnishesWhereTheyStood) {
  Open("30.5", "Plates");
  const Ref<KoktelPieceCircle_30_5> cherry = The<KoktelPieceCircle_30_5>("Garnish_cherry");
  WatchEnding();
  Skip();
  Play("expect not shown Garnishes \n expect shown Laid0 \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_EQ(cherry->posID, 4);
}

TEST_F(PubTest, ASignPieceLiesOnlyOnItsOwnPlaceAndElsewhereStaysWhereItFellOnTop) {
  Open("30.5", "Eagle");
  // Let go far from any place, or on another piece's place, it stays there and is drawn over the rest.
  Play("drag Piece0 Place4");
  EXPECT_NEAR(Distance2D(At("Piece0"), At("Place4")), 0, 0.01);
  Play("drag Piece3 Place3+1.2,0");
  EXPECT_NEAR(Distance2D(At("Piece3"), At("Place3") + Vec3(1.2f, 0, 0)), 0, 0.01);
  EXPECT_EQ(The<Sprite>("Piece0")->order, 9);
  EXPECT_EQ(The<Sprite>("Piece3")->order, 10);
  EXPECT_LT(At("Piece3").z, At("Piece0").z);
  // Let go within reach of its own place, it lies on it and takes no press after that.
  const Ref<OraoPiece_30_5> piece = The<OraoPiece_30_5>("Piece3");
  Play("drag Piece3 Place3+0.7,0");
  EXPECT_TRUE(piece->onPlace());
  EXPECT_NEAR(Distance2D(At("Piece3"), At("Place3")), 0, 1e-4);
  Play("drag Place3 Place3+2,0");
  EXPECT_NEAR(Distance2D(At("Piece3"), At("Place3")), 0, 1e-4);
}

TEST_F(PubTest, ASignPieceIsDraggedWithinABoxWiderOnTheLeftThatShrinksOnAFourThreeScreen) {
  for (const bool fourThree : {false, true}) {
    SCOPED_TRACE(fourThree);
    if (fourThree) {
      game.Quit();
      game.options.width = 1024;
      game.options.height = 768;
    }
    Open("30.5", "Eagle");
    const float fit = fourThree ? 0.75f : 1;
    const Vec3 centre = Driver::Object("EagleGame")->Position();
    Play("drag Piece1 EagleGame+6.5,0");
    EXPECT_NEAR(At("Piece1").x - centre.x, 5 * fit, 0.01);
    Play("drag Piece1 EagleGame+-7,-6");
    EXPECT_NEAR(At("Piece1").x - centre.x, -5.5f * fit, 0.01);
    EXPECT_NEAR(At("Piece1").y - centre.y, -5 * fit, 0.01);
    Play("drag Piece1 EagleGame+0,6");
    EXPECT_NEAR(At("Piece1").y - centre.y, 5 * fit, 0.01);
  }
}

TEST_F(PubTest, TheLastPieceFinishesTheSignAndItsReleaseIsStillHeard) {
  Open("30.5", "Eagle");
  Play("drag Piece0 Place0 \n drag Piece1 Place1 \n drag Piece2 Place2 \n drag Piece3 Place3 \n drag Piece4 Place4");
  Play("drag Piece5 Place5 \n expect reaction puzzleRelease \n expect not shown EagleGame");
}

}  // namespace
