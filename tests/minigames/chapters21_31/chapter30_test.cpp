// The rules of the pub's puzzles that their walkthroughs do not show.
#include <array>
#include <deque>
#include <set>

#include "engine/render/sprite.h"
#include "minigames/chapters21_31/chapter30/cocktail_plates.h"
#include "minigames/chapters21_31/chapter30/eagle_jigsaw.h"
#include "minigames/chapters21_31/chapter30/guitar_harp.h"
#include "minigames/chapters21_31/chapter30/levers_balls.h"
#include "minigames/chapters21_31/chapter30/mugs.h"
#include "minigames/chapters21_31/chapter30/tetris_swipe.h"
#include "minigames/puzzle_ending_test.h"
#include "minigames/sliding_board.h"

namespace {

class PubTest : public PuzzleEndingTest {
 protected:
  static Ref<KriglePiece_30_4> Mug(int id) { return The<KriglePiece_30_4>("Mug" + std::to_string(id)); }
  /// A swipe of so many screen units from the middle of the piece, held for a while before the release.
  void Swipe(std::string_view piece, Vec2 way) {
    const Vec2 from = game.Aim(std::string(piece));
    game.Press(from);
    game.Step();
    game.Move(from + way, 0.2);
    Play("wait 0.2");
    game.Release();
    Play("wait 0.2");
  }
};

constexpr float kCell = 0.82f;

TEST_F(PubTest, TheCellarFloorIsSolvableFromItsStartAndNotInAFewMoves) {
  Open("30.1", "Cellar");
  const auto cells = Driver::Object("Zones/Cellar")->GetAllBelow<TetrisTrigger_30_1>();
  SlidingBoard floor;
  floor.Read(cells, Driver::Object("Board/Loose")->GetAllBelow<TetrisPiece_30_1>(), kCell);
  const std::optional<int> moves = floor.Solve();
  ASSERT_TRUE(moves);
  EXPECT_GE(*moves, 15);
}

// On the floor, the green stack lies on the third row from the top with its foot below its left end; the cask stands
// below its middle; the hatch is the bottom right cell.
TEST_F(PubTest, APieceSlidesACellOnlyPastTheRangeAndOnlyIntoCellsThatAreFreeOrItsOwn) {
  Open("30.1", "Cellar");
  const Vec3 cask = At("Cask"), stack = At("Stack0"), keg = At("Keg");
  // 30 screen units are not enough; a piece against another or against the edge stays, and sounds nothing.
  Swipe("Cask", {-30, 0});
  Swipe("Keg", {0, -60});
  Swipe("Keg", {-60, 0});
  EXPECT_FALSE(game.Holds("reaction slidePiece"));
  EXPECT_EQ(At("Cask"), cask);
  EXPECT_EQ(At("Keg"), keg);
  Swipe("Cask", {-31, 0});
  EXPECT_TRUE(game.Holds("reaction slidePiece"));
  EXPECT_NEAR(At("Cask").x, cask.x - kCell, 0.001);
  // With the cask out of the way, the stack slides down into the cells it leaves and those below.
  Swipe("Cask", {0, -40});
  Swipe("Stack0", {0, -40});
  EXPECT_NEAR(At("Stack0").y, stack.y - kCell, 0.001);
  EXPECT_NEAR(At("Stack0").x, stack.x, 0.001);
}

// A swipe across both axes starts the move along x and then the one along y, which takes its place when it can go.
TEST_F(PubTest, ADiagonalSwipeEndsAsTheVerticalMoveWhenThatOneCanGo) {
  Open("30.1", "Cellar");
  // The crate at the right may go left or down; the cask only left, the stack lying under it.
  for (const auto& [piece, down] : {std::pair{"Crate1", true}, {"Cask", false}}) {
    SCOPED_TRACE(piece);
    const Vec3 from = At(piece);
    Swipe(piece, {-40, -40});
    EXPECT_NEAR(At(piece).x, down ? from.x : from.x - kCell, 0.001);
    EXPECT_NEAR(At(piece).y, down ? from.y - kCell : from.y, 0.001);
  }
}

TEST_F(PubTest, OnFourThreeACellIsSmallerAndASkipShowsTheFloorSolved) {
  UseFourThree();
  Open("30.1", "Cellar");
  const Ref<SceneObject> loose = Driver::Object("Board/Loose");
  const auto found = Scene::FindEvery("Board/Solved", Hidden::Include);
  const Ref<SceneObject> solved = found.empty() ? nullptr : found.front();
  const Vec3 cask = At("Cask");
  Swipe("Cask", {-40, 0});
  EXPECT_NEAR(At("Cask").x, cask.x - 0.615f, 0.001);
  Skip();
  Play("wait 0.1");
  EXPECT_FALSE(loose->IsActiveSelf());
  ASSERT_TRUE(solved);
  EXPECT_TRUE(solved->IsActiveSelf());
}

// The guitar's tune is 0, 0, 2, 3, 1, 2, 4; the harp's 3, 6, 0, 5, 1, 4, 2.
TEST_F(PubTest, AnInstrumentFinishesOnTheLastNoteOfItsTuneWhateverCameBefore) {
  struct Case {
    const char *zone, *notes;
    bool finishes;
  };
  for (const auto& [zone, notes, finishes] :
       {Case{"Guitar", "Button0 Button0 Button0 Button2 Button3 Button1 Button2 Button4", true},
        {"Guitar", "Button4 Button1 Button0 Button0 Button2 Button3 Button1 Button2 Button4", true},
        // Only the end of the tune, and the tune with a wrong note in it.
        {"Guitar", "Button0 Button2 Button3 Button1 Button2 Button4", false},
        {"Guitar", "Button0 Button0 Button2 Button1 Button1 Button2 Button4", false},
        {"Harp", "String3 String6 String0 String5 String1 String4 String2", true},
        {"Harp", "String3 String6 String0 String5 String1 String4", false}}) {
    SCOPED_TRACE(notes);
    Open("30.3", zone);
    Play(fmt::format("tap {} \n wait 0.5", notes));
    EXPECT_EQ(!game.Holds(fmt::format("shown {}Game", zone)), finishes);
  }
}

TEST_F(PubTest, TheWinningNoteSoundsTooAndTheGuitarKeepsOnlyItsLastTenNotes) {
  Open("30.3", "Guitar");
  const auto guitar = puzzle.As<GuitarController_30_3>();
  Play("tap Button1 Button1 Button1 Button1 Button1 Button3 Button0 Button0 Button2 Button3 Button1 Button2");
  EXPECT_EQ(guitar->combination, (std::vector<int>{1, 1, 1, 3, 0, 0, 2, 3, 1, 2}));
  Play("tap Button4 \n expect reaction Gitara4 \n wait 0.5");
  EXPECT_EQ(guitar->combination, (std::vector<int>{1, 1, 3, 0, 0, 2, 3, 1, 2, 4}));
  EXPECT_FALSE(game.Holds("shown GuitarGame"));
}

TEST_F(PubTest, APressDraggedOffItsButtonPlaysNothing) {
  Open("30.3", "Guitar");
  Play("drag Button0 Button4 \n wait 0.3");
  EXPECT_FALSE(game.Holds("reaction Gitara0") || game.Holds("reaction Gitara4"));
  EXPECT_TRUE(puzzle.As<GuitarController_30_3>()->combination.empty());
}

TEST_F(PubTest, ALeverStopsAtEightyEitherWayAndSettlesOnTheNearestRest) {
  for (const auto& [turned, limited] :
       {std::pair{85.f, 80.f}, {180.f, 80.f}, {181.f, 280.f}, {279.f, 280.f}, {300.f, 300.f}}) {
    EXPECT_EQ(KugliceController_30_3::Limited(turned), limited) << turned;
  }
  for (const auto& [at, rest] : {std::pair{20.f, 0.f}, {30.f, 80.f}, {300.f, -80.f}, {340.f, 0.f}, {27.f, 0.f}}) {
    EXPECT_EQ(KugliceController_30_3::SettledAngle(at), rest) << at;
  }
}

// The holes as they lie, and the cup at each of the arm's three rests: a marble steps to a free hole within reach.
TEST_F(PubTest, TheMarbleTableIsSolvableFromItsStartAndNotInAFewMoves) {
  Open("30.3", "Table");
  std::vector<Ref<SceneObject>> holes;
  for (int i = 0; i <= 13; ++i) holes.push_back(Driver::Object(fmt::format("Slot{}", i)));
  const Vec3 hub = At("Lever"), cup = holes[13]->Position() - hub;
  const float reach = 1.7f;
  const std::array<float, 3> rests = {0, 80, -80};
  const auto place = [&](int hole, int rest) {
    return hole == 13 ? hub + Vec3(Rotated(Vec2(cup), rests[rest]), 0) : holes[hole]->Position();
  };
  using State = std::pair<std::vector<int>, int>;  // The hole of each marble, and the arm's rest.
  State start{{}, 0};
  std::vector<int> goal;
  for (int ball = 0; ball < 3; ++ball) {
    const auto marble = The<KuglicePoluga_30_3>(fmt::format("Ball{}", ball));
    start.first.push_back(int(std::ranges::find(holes, marble->slot) - holes.begin()));
    goal.push_back(int(std::ranges::find(holes, marble->finalSlot) - holes.begin()));
  }
  std::set<State> seen = {start};
  std::deque<std::pair<State, int>> open = {{start, 0}};
  std::optional<int> fewest;
  while (!open.empty() && !fewest) {
    const auto [state, moves] = open.front();
    open.pop_front();
    if (state.first == goal) fewest = moves;
    std::vector<State> next;
    for (int rest = 0; rest < 3; ++rest) {
      if (rest != state.second) next.push_back({state.first, rest});
    }
    for (size_t ball = 0; ball < state.first.size(); ++ball) {
      for (int hole = 0; hole <= 13; ++hole) {
        if (std::ranges::count(state.first, hole) > 0) continue;
        if (Distance2D(place(state.first[ball], state.second), place(hole, state.second)) >= reach) continue;
        State moved = state;
        moved.first[ball] = hole;
        next.push_back(moved);
      }
    }
    for (const State& each : next) {
      if (seen.insert(each).second) open.push_back({each, moves + 1});
    }
  }
  ASSERT_TRUE(fewest);
  EXPECT_GE(*fewest, 15);
}

// The arm rests at -80 (280); swept 170 degrees back, it would read 450 and pass the stop unless read round first.
TEST_F(PubTest, ALongSweepFromOneRestStopsAtTheOtherAndSettlesThere) {
  Open("30.3", "Table");
  Play("turn Hub+0,1 Hub -80 \n wait 0.3");
  EXPECT_NEAR(Driver::Object("Lever")->Angle(), 280, 0.01);
  Play("turn Hub+0,1 Hub 170 \n wait 0.3");
  EXPECT_NEAR(Driver::Object("Lever")->Angle(), 80, 0.01);
  Play("expect field TableGame KugliceController_30_3.canClick true");
}

// The gold marble starts at the top, beside the hole over the arm's cup; the red one at the bottom left.
TEST_F(PubTest, AMarbleGoesOnlyToAFreeHoleWithinReachAndRidesTheArmOnlyWhileInItsCup) {
  Open("30.3", "Table");
  const Vec3 gold = At("Ball2");
  // The cup is just out of the gold marble's reach, however close the finger comes.
  Play("drag Ball2 Slot13 \n wait 0.3");
  EXPECT_EQ(At("Ball2"), gold);
  EXPECT_FALSE(game.Holds("reaction slideKuglica"));
  // Two steps bring it into the cup, which carries it round with the arm.
  Play("drag Ball2 Slot3 \n drag Ball2 Slot13 \n wait 0.3");
  EXPECT_EQ(The<KuglicePoluga_30_3>("Ball2")->slot, Driver::Object("Slot13"));
  Play("turn Hub+0,1 Hub 80 \n wait 0.3");
  EXPECT_NEAR(Distance2D(At("Ball2"), At("Slot13")), 0, 0.01);
  EXPECT_NEAR(Driver::Object("Ball2")->Angle(), 80, 0.01);
  Play("drag Ball0 Slot8 \n drag Ball0 Slot7 \n wait 0.3");
  // The hole by the cup is taken now: the marble in the cup stays.
  Play("drag Ball2 Slot7 \n wait 0.3");
  EXPECT_EQ(The<KuglicePoluga_30_3>("Ball2")->slot, Driver::Object("Slot13"));
  Play("drag Ball0 Slot8 \n drag Ball2 Slot7 \n wait 0.3");
  EXPECT_NEAR(Driver::Object("Ball2")->Angle(), 0, 0.01);
  Play("turn Hub+0,1 Hub -80 \n wait 0.3");
  EXPECT_NEAR(Distance2D(At("Ball2"), At("Slot7")), 0, 0.01);
}

TEST_F(PubTest, ASkippedTableHidesTheMarblesAndShowsThemHome) {
  Open("30.3", "Table");
  const Ref<SceneObject> ball = Driver::Object("Ball0");
  Skip();
  Play("wait 0.1");
  EXPECT_FALSE(ball->IsActiveSelf());
  const auto done = Scene::FindEvery("Done", Hidden::Include);
  ASSERT_FALSE(done.empty());
  EXPECT_TRUE(done.front()->IsActiveSelf());
}

// The mugs start on places 2, 0, 3 and 1; all but mug 1 show their badges.
TEST_F(PubTest, AMugTurnsOnlyOnATapSlidesOnlyAlongTheShelfAndTakesNoPressWhileOneSlides) {
  OnBothScreens([&](float fit) {
    Open("30.4", "Mugs");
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
  });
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
  OnBothScreens([&](float fit) {
    Open("30.5", "Eagle");
    const Vec3 centre = Driver::Object("EagleGame")->Position();
    Play("drag Piece1 EagleGame+6.5,0");
    EXPECT_NEAR(At("Piece1").x - centre.x, 5 * fit, 0.01);
    Play("drag Piece1 EagleGame+-7,-6");
    EXPECT_NEAR(At("Piece1").x - centre.x, -5.5f * fit, 0.01);
    EXPECT_NEAR(At("Piece1").y - centre.y, -5 * fit, 0.01);
    Play("drag Piece1 EagleGame+0,6");
    EXPECT_NEAR(At("Piece1").y - centre.y, 5 * fit, 0.01);
  });
}

TEST_F(PubTest, TheLastPieceFinishesTheSignAndItsReleaseIsStillHeard) {
  Open("30.5", "Eagle");
  Play("drag Piece0 Place0 \n drag Piece1 Place1 \n drag Piece2 Place2 \n drag Piece3 Place3 \n drag Piece4 Place4");
  Play("drag Piece5 Place5 \n expect reaction puzzleRelease \n expect not shown EagleGame");
}

}  // namespace
