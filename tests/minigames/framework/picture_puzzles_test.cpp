/*
 * Plays the kit's jigsaw and tile-swap puzzles through real gestures, each in the bare level that
 * Open builds from a few JSON parameters. Both fixtures add only their parameters and a way to
 * reach pieces or tiles by number. The tests then drag and tap, often at awkward moments, and
 * check where things came to rest and, in some, that solved was counted exactly once.
 */
#include "minigames/framework/puzzle_test.h"
#include "minigames/framework/reusable/puzzle_classic_part.h"
#include "minigames/framework/reusable/puzzle_switch_places_controller.h"

namespace {

// A bare JSON member without braces, to be spliced in among others.
constexpr const char* kPicture = R"("picture": "kit/locks/housings/crystal.svg#body")";

class JigsawTest : public PuzzleTest {
 protected:
  void OpenJigsaw(const std::string& rest) {
    Open("jigsaw", fmt::format(R"({}, "pixels": 940, "pixelsHigh": 660, {})", kPicture, rest));
  }
  // The piece is looked up by name on each call, so it is found in the game that is open now, even
  // after another Open.
  static Ref<PuzzleClassicPart> Piece(int number) { return The<PuzzleClassicPart>(fmt::format("Piece{}", number)); }
};

TEST_F(JigsawTest, PiecesJoinIntoThePictureOnANarrowScreenToo) {
  game.options.width = 960;
  OpenJigsaw(R"("gameId": "jigsaw_1_9")");
  Play(R"(drag Piece0 -1.9,1
          drag Piece1 Piece0/Right
          drag Piece2 Piece1/Right)");
  EXPECT_EQ(Piece(0)->MainPiece(), Piece(2)->MainPiece());
  // A piece may lie under the picture by now, so the picture goes to it.
  for (int piece = 3; piece < 9; ++piece) {
    const Vec3 way =
        Piece(piece)->object->Position() - Driver::Object(fmt::format("Piece{}/Below", piece - 3))->Position();
    // A piece may have joined in passing while the picture was dragged to another.
    if (Piece(piece)->MainPiece() == Piece(0)->MainPiece()) continue;
    const Vec3 grip = Piece(0)->object->Position();
    game.Press(Driver::ScreenPointOf(grip));
    game.Wait(0.1);
    game.Move(Driver::ScreenPointOf(grip + way), 0.5);
    game.Release();
  }
  Play("until shown Whole");
  EXPECT_EQ(solved, 1);
}

TEST_F(JigsawTest, APairThatIsMerelyNearCanStillJoinLater) {
  OpenJigsaw(R"("columns": 4, "rows": 1, "places": [0, 1, 2, 3])");
  // Set 0.2 beside its proper place, near enough to join. Dragging other pieces must leave the
  // pair alone; they join once Piece2 itself is taken in hand and let go, even if it moves by just
  // 0.1.
  Piece(3)->object->SetPosition(Driver::Object("Piece2/Right")->Position() + Vec3(0.2f, 0, 0));
  Play("drag Piece1 Piece0/Right");
  EXPECT_NE(Piece(2)->MainPiece(), Piece(3)->MainPiece());
  Play("drag Piece0 Piece0+0.1,0");
  EXPECT_NE(Piece(2)->MainPiece(), Piece(3)->MainPiece()) << "neither is in hand";
  Play("drag Piece2 Piece2+0.1,0");
  EXPECT_EQ(Piece(2)->MainPiece(), Piece(3)->MainPiece());
}

TEST_F(JigsawTest, PiecesJoinOnlyTheSameWayUpAndTheLastGlideCannotBeTurned) {
  OpenJigsaw(R"("columns": 2, "rows": 1, "width": 3, "turn": 90, "places": [0, 1])");
  const auto first = Piece(0), second = Piece(1);
  Play("drag Piece1 Piece0/Right");
  EXPECT_NE(first->MainPiece(), second->MainPiece());
  Play("tap Piece1 \n press Piece1 \n wait 0.05 \n release");
  // A scripted tap brings its waits with it, and the glide could be over by then. This one comes
  // at once, and the angle of 0 below shows that it turned nothing.
  QuickTap("Piece1");
  Play("until shown Whole");
  EXPECT_EQ(second->object->LocalAngle(), 0);
  EXPECT_LT(Distance(first->object->LocalPosition(), first->finalLocalPosition), 1e-5f);
}

class SwapTest : public PuzzleTest {
 protected:
  void OpenTiles(int columns, int rows) {
    Open("swap", fmt::format(R"({}, "columns": {}, "rows": {}, "cell": 2.2)", kPicture, columns, rows));
    // Open starts a new game, so the controller has to be fetched after it.
    puzzle = The<PuzzleSwitchPlacesController>("LockGame");
  }
  // Tiles are numbered by their index in allParts, which stays the same while they trade places.
  Vec3 PlaceOf(int tile) const { return puzzle->allParts.at(tile)->LocalPosition(); }

  Ref<PuzzleSwitchPlacesController> puzzle;
};

TEST_F(SwapTest, SlowTapsAndDragsLoseNoPlace) {
  OpenTiles(3, 3);
  const Vec3 first = PlaceOf(0), second = PlaceOf(1);
  // Pressed off its centre and held for a while, the tile must still count as tapped and trade
  // with the next one tapped.
  Play("press Tile0+0.6,0.6 \n wait 0.2 \n release \n tap Tile1 \n wait 1");
  EXPECT_EQ(PlaceOf(0), second);
  EXPECT_EQ(PlaceOf(1), first);
  Play("drag Tile0 Tile1+0.3,0 \n wait 1");
  EXPECT_EQ(PlaceOf(0), first);
  Play("unshuffle \n until shown Whole");
}

TEST_F(SwapTest, InputWaitsForTheLastTileToLand) {
  OpenTiles(3, 3);
  const Vec3 first = PlaceOf(0);
  Play("drag Tile0 Tile1");
  // The check comes in the very moment input returns, with no wait after it: a tile still gliding
  // then would fail the exact comparison.
  game.WaitUntil([&] { return puzzle->enableInteraction; }, "input");
  EXPECT_EQ(PlaceOf(1), first);
}

TEST_F(SwapTest, ClosingInMidGlideLandsTheTilesAndStillFinishes) {
  OpenTiles(2, 1);
  // Two tiles have one wrong order, so this swap solves the puzzle, and 0.15 seconds later they
  // are still on their way when the close-up is hidden.
  Play("tap Tile0 Tile1 \n wait 0.15");
  CloseAtOnce();
  game.Wait(0.5);
  EXPECT_EQ(PlaceOf(0), puzzle->finalLocalPositions[0]);
  EXPECT_EQ(solved, 1);
}

}  // namespace
