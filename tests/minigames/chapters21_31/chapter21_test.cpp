// The rules of the swamp's puzzles that their walkthroughs do not show.
#include <deque>
#include <map>
#include <set>

#include "minigames/chapters21_31/chapter21/fishing.h"
#include "minigames/chapters21_31/chapter21/frog_balls.h"
#include "minigames/chapters21_31/chapter21/mosaic.h"
#include "minigames/chapters21_31/chapter21/strips.h"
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

TEST_F(SwampTest, ATapInMidMoveSendsTheStripOnToTheNextHeightAndOnlyATapMovesOne) {
  Open("21.1", "Strips");
  const auto strip = The<SingleStrip_21_1>("Strip1");
  // From the sixth height: a tap, and another while it glides, and from the top it drops to the bottom.
  TapNow("Strip1");
  game.Step();
  TapNow("Strip1");
  Play("wait 0.3");
  EXPECT_EQ(strip->currentIndex, 0);
  EXPECT_NEAR(strip->object->Position().y, -1.5f, 1e-4);
  EXPECT_THAT(puzzle->blockingBugs, testing::IsEmpty());
  // A drag along a strip is no tap.
  Play("drag Strip1 Strip1+0,1.5 \n wait 0.3");
  EXPECT_EQ(strip->currentIndex, 0);
  EXPECT_NEAR(strip->object->Position().y, -1.5f, 1e-4);
}

TEST_F(SwampTest, OnFourThreeTheStripsHeightsAreThreeQuartersAndTheirPlaceAlongStays) {
  UseFourThree();
  Open("21.1", "Strips");
  const auto strip = Driver::Object("Strip2");
  const float x = strip->Position().x;
  Play("tap Strip2 \n wait 0.3");
  EXPECT_NEAR(strip->Position().y, 0.75f * 0, 1e-4);
  Play("tap Strip2 \n wait 0.3");
  EXPECT_NEAR(strip->Position().y, 0.75f * 0.5f, 1e-4);
  EXPECT_EQ(strip->Position().x, x);
}

TEST_F(SwampTest, ASkipShowsTheWholePaintingAndMovesNoStrip) {
  Open("21.1", "Strips");
  const auto painting = Driver::Object("Painting"), strip = Driver::Object("Strip0");
  const float y = strip->Position().y;
  Skip();
  Play("wait 0.5");
  EXPECT_TRUE(Driver::Object("Whole")->IsActive());
  EXPECT_FALSE(painting->IsActive());
  EXPECT_EQ(strip->Position().y, y);
}

/// The pond as cells: each piece's cells, which pieces carry a pearl, and the hollows. Found from the scene.
struct Pond {
  using Cell = std::pair<int, int>;
  std::set<Cell> cells, hollows;
  std::vector<std::vector<Cell>> pieces;
  std::vector<bool> carries;

  static Cell At(Vec3 world, Vec3 origin) {
    return {static_cast<int>(std::lround((world.x - origin.x) / 1.81148f)),
            static_cast<int>(std::lround((world.y - origin.y) / 1.56492f))};
  }

  /// The fewest moves that fill every hollow, by a search over the pieces' places and the pearls still carried.
  std::optional<int> FewestMoves() const {
    struct State {
      std::vector<Cell> at;
      std::vector<bool> carrying;
      std::set<Cell> filled;
      auto operator<=>(const State&) const = default;
    };
    State start{{}, carries, {}};
    for (const auto& piece : pieces) start.at.push_back(piece.front());
    std::map<State, int> seen{{start, 0}};
    std::deque<State> open{start};
    while (!open.empty()) {
      const State now = open.front();
      open.pop_front();
      if (now.filled == hollows) return seen[now];
      const auto covered = [&](size_t i, Cell at) {
        std::vector<Cell> out;
        for (const Cell part : pieces[i])
          out.push_back(
              {part.first - pieces[i].front().first + at.first, part.second - pieces[i].front().second + at.second});
        return out;
      };
      std::map<Cell, size_t> taken;
      for (size_t i = 0; i < pieces.size(); ++i) {
        for (const Cell c : covered(i, now.at[i])) taken[c] = i;
      }
      for (size_t i = 0; i < pieces.size(); ++i) {
        for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const Cell to{now.at[i].first + dx, now.at[i].second + dy};
          const auto into = covered(i, to);
          if (!std::ranges::all_of(
                  into, [&](Cell c) { return cells.contains(c) && (!taken.contains(c) || taken.at(c) == i); }))
            continue;
          State next = now;
          next.at[i] = to;
          if (next.carrying[i] && hollows.contains(to) && !next.filled.contains(to)) {
            next.carrying[i] = false;
            next.filled.insert(to);
          }
          if (seen.emplace(next, seen[now] + 1).second) open.push_back(next);
        }
      }
    }
    return std::nullopt;
  }
};

TEST_F(SwampTest, ThePondIsSolvableFromItsStartAndNotInAMoveOrTwo) {
  Open("21.1", "Frogs");
  const Vec3 origin = Driver::Object("Cell00")->Position();
  Pond pond;
  for (const auto& cell : Scene::FindAll<SlidingFrogTrigger_21_1>())
    pond.cells.insert(Pond::At(cell->object->Position(), origin));
  for (const auto& hole : Scene::FindAll<BoardHole_21_1>())
    pond.hollows.insert(Pond::At(hole->object->Position(), origin));
  for (const auto& piece : Scene::FindAll<SlidingFrogPiece_21_1>()) {
    if (piece->restartButton) continue;
    std::vector<Pond::Cell> covered;
    for (const auto& point : piece->triggerPoints) covered.push_back(Pond::At(point->Position(), origin));
    pond.pieces.push_back(covered);
    pond.carries.push_back(static_cast<bool>(piece->myBall));
    // A pearl rides at the middle of a frog of one cell, and no frog starts on a hollow.
    if (piece->myBall) {
      EXPECT_EQ(covered.size(), 1u);
    }
    EXPECT_FALSE(pond.hollows.contains(covered.front()));
  }
  EXPECT_EQ(pond.cells.size(), 16u);
  for (const auto [x, y] : pond.hollows) {
    EXPECT_FALSE(pond.hollows.contains({x + 1, y}) || pond.hollows.contains({x, y + 1})) << "hollows side by side";
  }
  const auto moves = pond.FewestMoves();
  ASSERT_TRUE(moves.has_value());
  EXPECT_GE(*moves, 8);
}

TEST_F(SwampTest, AFrogMovesAPadForEachRangeOfTheFingerAndOnlyIntoFreePadsOnThePond) {
  Open("21.1", "Frogs");
  const auto frog = Driver::Object("Frog1");
  const Vec3 from = frog->Position();
  const Vec2 press = Driver::ScreenPointOf(from);
  // Exactly the range is not enough; just over it is.
  game.Press(press);
  game.Step();
  game.Move(press + Vec2(-30, 0));
  game.Step();
  Play("wait 0.2");
  EXPECT_EQ(frog->Position(), from);
  game.Move(press + Vec2(-31, 0));
  game.Step();
  Play("wait 0.2");
  EXPECT_NEAR(frog->Position().x, from.x - 1.81148f, 1e-3);
  // Right back is measured from where the finger was when that move began.
  game.Move(press + Vec2(-31 + 31, 0));
  game.Step();
  Play("wait 0.2");
  EXPECT_NEAR(frog->Position().x, from.x, 1e-3);
  game.Release();
  game.Step();
  // Off the pond to the right, and up into the log: neither moves, nor makes a sound.
  Play(
      "drag Frog1 Frog1+0.8,0 \n expect not reaction FrogMove \n drag Frog1 Frog1+0,0.8 \n expect not reaction "
      "FrogMove");
  EXPECT_EQ(frog->Position(), from);
  // A log of two pads slides along its length, over the pad that it leaves.
  const auto log = Driver::Object("LogTop");
  const float x = log->Position().x;
  Play("drag LogTop LogTop+0.8,0 \n wait 0.2");
  EXPECT_NEAR(log->Position().x, x + 1.81148f, 1e-3);
}

TEST_F(SwampTest, ADiagonalDragTriesTheSideFirstAndThenMovesUpOrDownOnly) {
  Open("21.1", "Frogs");
  // With the top log aside, the left frog can go both right and down.
  Play("drag LogTop LogTop+0.8,0");
  const auto frog = Driver::Object("Frog0");
  const Vec3 from = frog->Position();
  const Vec2 press = Driver::ScreenPointOf(from);
  const float down = Driver::ScreenPointOf(from - Vec3(0, 1, 0)).y > press.y ? 1.0f : -1.0f;
  game.Press(press);
  game.Step();
  game.Move(press + Vec2(40, 40 * down));
  game.Step();
  Play("wait 0.2");
  EXPECT_NEAR(frog->Position().x, from.x, 1e-3);
  EXPECT_NEAR(frog->Position().y, from.y - 1.56492f, 1e-3);
  game.Release();
  game.Step();
}

TEST_F(SwampTest, ThePearlFillsOnlyAFreeHollowAndTheRestartPutsEverythingBack) {
  Open("21.1", "Frogs");
  const auto pearl = The<FrogBall_21_1>("Frog1Ball");
  const auto hollow = The<BoardHole_21_1>("Hole1");
  const Vec3 frogAt = Driver::Object("Frog1")->Position();
  // The top log aside, the raft up, and the bottom row is free.
  Play("drag LogTop LogTop+0.8,0 \n drag Raft Raft+0,0.8");
  Play("drag Frog1 Frog1+-0.8,0 \n drag Frog1 Frog1+-0.8,0 \n drag Frog1 Frog1+-0.8,0 \n wait 0.3");
  EXPECT_TRUE(pearl->dropped);
  EXPECT_TRUE(hollow->full);
  EXPECT_NEAR(pearl->object->Position().x, hollow->object->Position().x, 1e-3);
  // The frog moves on without it.
  Play("drag Frog1 Frog1+0,0.8 \n wait 0.3");
  EXPECT_TRUE(pearl->dropped);
  Play("tap FrogsRestart \n wait 0.1");
  EXPECT_FALSE(pearl->dropped);
  EXPECT_FALSE(hollow->full);
  EXPECT_EQ(Driver::Object("Frog1")->Position(), frogAt);
  EXPECT_NEAR(pearl->object->Position().x, frogAt.x, 1e-3);
  // A drag of the restart button is no tap.
  Play("drag Frog1 Frog1+-0.8,0 \n drag FrogsRestart FrogsRestart+1,0 \n wait 0.2");
  EXPECT_NE(Driver::Object("Frog1")->Position(), frogAt);
}

TEST_F(SwampTest, APullComesUpEmptyOutsideTheRecurringWindowAndTheBootEndsTheFishing) {
  game.Quit();
  Play("level 21.3 \n tap Rod \n until reaction fishing_idle");
  // One second in: too soon.
  Play("wait 1 \n tap Rod \n until reaction fishing_empty \n until reaction fishing_idle");
  // Past the window the timer starts again, so 3.2 s after the cast is too soon as well.
  Play("wait 3.2 \n tap Rod \n until reaction fishing_empty \n until reaction fishing_idle");
  // Half way through the second window: 2.6 s and 2 s.
  Play("wait 4.6 \n tap Rod \n until reaction fishing_shoe \n until reaction shoe_idle \n wait 0.5");
  Play("tap Rod \n wait 4 \n expect not reaction fishing_idle \n expect not reaction fishing_empty");
}

TEST_F(SwampTest, TheFloatGoesUnderExactlyWhileAPullLandsTheBootHoweverLongTheRodHasLain) {
  game.Quit();
  // The window comes round a frame late each time, so a float on a clock of its own would drift away from it.
  Play("level 21.3 \n tap Rod \n until reaction fishing_idle \n wait 40");
  for (int frame = 0; frame < 400; ++frame) {
    Play(Driver::Object("Float")->Find("Bite")->IsActive()
             ? "expect field Rod FishingController_21_3.pullReady true \n wait 0.016"
             : "expect field Rod FishingController_21_3.pullReady false \n wait 0.016");
  }
  // Its first tap, as it goes under, lands the boot.
  Play("until not shown Bite \n until shown Bite \n tap Bite \n until reaction fishing_shoe");
}

TEST_F(SwampTest, ATapOnTheBiteThatArrivesAsTheFloatComesUpStillLandsTheBoot) {
  game.Quit();
  Play("level 21.3 \n tap Rod \n until shown Bite \n until not shown Bite");
  // The level's reaction to the bite's tap in the window's last frame comes in the next one.
  The<FishingController_21_3>("Rod")->Pull();
  Play("until reaction fishing_shoe \n until reaction shoe_idle");
}

TEST_F(SwampTest, EveryPullThatLandsTheBootCountsAsTheCatch) {
  // The rod reaches a little above the splash, and a press on the rod just before the float goes under is the rod's
  // even when it is let go over the splash: both pull the rod itself, not the bite.
  for (const char* pull :
       {"until shown Bite \n tap Rod+0.5,2.27",
        "wait 1.3 \n expect not shown Bite \n press Rod \n wait 0.15 \n expect shown Bite \n release"}) {
    SCOPED_TRACE(pull);
    game.Quit();
    Play("level 21.3 \n tap Rod \n until reaction fishing_idle");
    Play(pull);
    Play("until reaction fishing_shoe \n until reaction 'Bite tapped' \n follow");
  }
}

TEST_F(SwampTest, ATileChosenInASegmentThatTurnsWholeIsLetGoAndTilesTradeOnlyWithinTheirSegment) {
  Open("21.3", "Heron");
  // The second segment lies right from the start and turns whole at the first try anywhere; a tile chosen in it is
  // let go then, and from now on the segment is chosen as one piece.
  const auto inWhole = Driver::Object("Tile10");
  Play("tap Tile10 Tile00");
  EXPECT_EQ(inWhole->LocalScale().x, 1);
  EXPECT_FALSE(inWhole->Get<BoxCollider>()->IsEnabled());
  EXPECT_TRUE(Driver::Object("Segment1")->Get<BoxCollider>()->IsEnabled());
  // A tile of another segment does not trade with it, and the first stays chosen.
  const auto stray = Driver::Object("Tile02");
  const Ref<SceneObject> slot = stray->Parent();
  Play("tap Tile02 Tile21");
  EXPECT_EQ(stray->Parent(), slot);
  EXPECT_LT(stray->LocalScale().x, 1);
  Play("tap Tile02");
  EXPECT_EQ(stray->LocalScale().x, 1);
  Play("tap Tile01 Tile00");
  EXPECT_EQ(Driver::Object("Tile00")->Parent()->Get<TileSlot_21_3>()->ID, 0);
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
