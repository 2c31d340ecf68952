// The rules of the caravan's puzzles that their walkthroughs do not show.
#include <map>
#include <set>

#include "engine/core/camera.h"
#include "minigames/chapters21_31/chapter24/doll.h"
#include "minigames/chapters21_31/chapter24/keys.h"
#include "minigames/chapters21_31/chapter24/marble_ring.h"
#include "minigames/chapters21_31/chapter24/padlock.h"
#include "minigames/chapters21_31/chapter24/peg_boards.h"
#include "minigames/chapters21_31/chapter24/rolling_keypad.h"
#include "minigames/chapters21_31/chapter24/sliding_blocks.h"
#include "minigames/chapters21_31/chapter24/tarot.h"
#include "minigames/chapters21_31/chapter24/tile_box.h"
#include "minigames/puzzle_ending_test.h"
#include "support/engine_test.h"

namespace {

class CaravanTest : public PuzzleEndingTest {
 protected:
  static float Apart(std::string_view a, std::string_view b) { return Distance(At(a), At(b)); }
};

/// The heights of a tile's pegs, by their names.
std::set<char> PegsOf(const Ref<SceneObject>& tile) {
  std::set<char> heights;
  for (const Ref<SceneObject>& child : tile->Children())
    if (child->name.starts_with("Peg")) heights.insert(child->name.back());
  return heights;
}

TEST_F(CaravanTest, AStopReachedTheWrongWayCostsATryAndTheLastTrySpinsTheDialBackToTheStart) {
  Open("24.1", "Trunk");
  auto& padlock = static_cast<MG_Katanac&>(*puzzle);
  const auto angle = [] { return Driver::Object("Dial")->LocalAngle(); };
  Play("turn Dial+1.2,0 Dial -108");
  EXPECT_TRUE(padlock.winPositions[0].finished);
  EXPECT_FLOAT_EQ(angle(), 252);
  // The 2 reached the wrong way round, then a stop short of it the right way: the second uses up the tries.
  Play("turn Dial+1.2,0 Dial -180");
  EXPECT_FALSE(padlock.winPositions[1].finished);
  Play("turn Dial+1.2,0 Dial 36");
  EXPECT_FALSE(padlock.winPositions[0].finished);
  Play("ready");
  EXPECT_NEAR(std::fmod(angle() + 360, 360), 0, 0.01);
  // The combination starts again from its first number.
  Play("turn Dial+1.2,0 Dial -108");
  EXPECT_TRUE(padlock.winPositions[0].finished);
  EXPECT_FALSE(padlock.winPositions[1].finished);
}

/// The rack's blocks as content lays them out: each block's cells, the big one first.
using Cell = std::pair<int, int>;
using Rack = std::vector<std::vector<Cell>>;

/// Fewest one-cell slides until the big block covers the exit cells, by a search of every layout; -1 for none.
int SlidesToExit(const Rack& start, const std::vector<Cell>& exit, int columns, int rows) {
  std::map<Rack, int> seen = {{start, 0}};
  std::vector<Rack> frontier = {start};
  for (int depth = 0; !frontier.empty(); ++depth) {
    std::vector<Rack> next;
    for (const Rack& rack : frontier) {
      if (rack[0] == exit) return depth;
      for (std::size_t b = 0; b < rack.size(); ++b)
        for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
          Rack moved = rack;
          bool free = true;
          for (Cell& cell : moved[b]) {
            cell = {cell.first + step.first, cell.second + step.second};
            free = free && cell.first >= 0 && cell.second >= 0 && cell.first < columns && cell.second < rows;
            for (std::size_t other = 0; other < rack.size(); ++other)
              if (other != b && std::ranges::find(rack[other], cell) != rack[other].end()) free = false;
          }
          if (free && seen.emplace(moved, depth + 1).second) next.push_back(moved);
        }
    }
    frontier = std::move(next);
  }
  return -1;
}

TEST_F(CaravanTest, TheRackIsPackedAsItsCellsSayAndTheChestCanBeWorkedOut) {
  Open("24.2", "Rack");
  const auto& grid = static_cast<Sliding_Blocks_MG&>(*puzzle);
  Rack rack;
  std::set<const PieceSlot*> covered;
  for (const char* name : {"PaintedChest", "TallLeft", "TallRight", "Sack", "Crate", "Basket"}) {
    std::vector<Cell> cells;
    for (const Ref<PieceSlot>& slot : Driver::Object(name)->Get<Sliding_Piece>()->occupiedSlotsList) {
      cells.emplace_back(slot->position.x, slot->position.y);
      covered.insert(&*slot);
    }
    rack.push_back(cells);
  }
  for (const Ref<PieceSlot>& slot : grid.FIXED_SLOTS)
    EXPECT_EQ(slot->state == SlotState::Occupied, covered.contains(&*slot)) << slot->object->name;
  std::vector<Cell> exit;
  for (const Ref<PieceSlot>& slot : grid.WIN_SLOT) exit.emplace_back(slot->position.x, slot->position.y);
  const int slides = SlidesToExit(rack, exit, 4, 4);
  EXPECT_GT(slides, 5);
}

TEST_F(CaravanTest, ABlockedSlideMovesNothingAndTheChestOnTheExitKeepsTheRackBusyUntilItIsOut) {
  Open("24.2", "Rack");
  const Vec3 chest = At("PaintedChest");
  Play("drag PaintedChest Cell00+2.3,-0.8 0.6 \n wait 0.3 \n expect not reaction slidePiece");
  EXPECT_EQ(At("PaintedChest"), chest);
  Play("drag Crate Cell22+0,-1.5 0.6 \n drag Sack Cell02+2.3,0 0.6 \n drag Sack Cell12+2.3,0 0.6");
  Play("drag PaintedChest Cell00+0.8,-2.3 0.6 \n drag PaintedChest Cell01+0.8,-2.3 0.6");
  Play("drag TallLeft Cell20+-1.5,-0.8 0.6 \n drag TallLeft Cell10+-1.5,-0.8 0.6");
  Play("drag TallRight Cell30+-1.5,-0.8 0.6 \n drag TallRight Cell20+-1.5,-0.8 0.6");
  Play("drag Sack Cell22+0.8,1.5 0.6 \n drag Crate Cell23+0,1.5 0.6 \n drag Crate Cell22+1.5,0 0.6");
  Play("press PaintedChest \n move Cell02+2.3,-0.8 0.5 \n release \n wait 0.2");
  // In the pause before the chest goes out, the rack cannot be closed.
  EXPECT_NE(std::ranges::find(puzzle->blockingBugs, "Finish"), puzzle->blockingBugs.end());
  Play("wait 1");
  EXPECT_FALSE(puzzle->object->IsActive());
}

TEST_F(CaravanTest, TheClaspStartsOpenAndSomeOrderOfItsRightTilesShutsIt) {
  Open("24.3", "Pegs");
  const auto& clasp = static_cast<PlociceController_24_3&>(*puzzle);
  std::vector<std::set<char>> lefts(4), rights(4);
  for (const Ref<PlocicePiece_24_3>& tile : clasp.plocice)
    (tile->leftPlocica ? lefts : rights)[tile->placeID] = PegsOf(tile->object);
  const auto fits = [&](const std::vector<std::set<char>>& order) {
    for (int row = 0; row < 4; ++row)
      for (char height : lefts[row])
        if (order[row].contains(height)) return false;
    return true;
  };
  EXPECT_FALSE(fits(rights));
  // Swaps reach every order, so the clasp can be shut when some order of the right tiles fits.
  std::vector<int> order = {0, 1, 2, 3};
  bool solvable = false;
  do {
    std::vector<std::set<char>> tried;
    for (int i : order) tried.push_back(rights[i]);
    solvable = solvable || fits(tried);
  } while (std::ranges::next_permutation(order).found);
  EXPECT_TRUE(solvable);
}

TEST_F(CaravanTest, AFailedCheckSlidesTheBoardsBackAndARestartPutsTheTilesBack) {
  Open("24.3", "Pegs");
  const Vec3 home = At("R0"), board = At("RightBoard");
  Play("drag R0 R3 \n ready");
  EXPECT_LT(Apart("R0", "RightPlace0"), 0.001);
  // Only tiles of its own board trade places with a tile.
  const Vec3 l0 = At("L0");
  Play("drag R1 L3 \n ready");
  EXPECT_EQ(At("L0"), l0);
  Play("tap Check \n wait 0.3");
  EXPECT_LT(Distance(At("RightBoard"), At("RightIn")), 0.001);
  Play("wait 1.5");
  EXPECT_LT(Distance(At("RightBoard"), board), 0.001);
  EXPECT_TRUE(Scene::Find("PegsGame")->IsActive());
  Play("tap Restart \n ready \n wait 0.3");
  EXPECT_LT(Distance(At("R0"), home), 0.001);
}

TEST_F(CaravanTest, AHeldTileTradesPlacesOnlyWithinItsReachOfAnotherAcrossTheDiagonalToo) {
  Open("24.3", "Pegs");
  const auto place = [](std::string_view tile) { return Driver::Object(tile)->Get<PlocicePiece_24_3>()->placeID; };
  // 0.3 across and 0.3 up is further than the reach, though each on its own is within it.
  Play("press L0 \n move L1+0.3,0.3 0.3");
  EXPECT_EQ(place("L1"), 1);
  Play("move L1+0.2,0.2 0.2 \n release \n ready");
  EXPECT_EQ(place("L1"), 0);
  EXPECT_EQ(place("L0"), 1);
  EXPECT_LT(Apart("L1", "LeftPlace0"), 0.001);
}

TEST_F(CaravanTest, ALockWheelTakesNoPressWithinItsPauseAndTenPressesBringItRound) {
  Open("24.3", "Lock");
  const auto& lock = static_cast<Keypad_24_3_MG&>(*puzzle);
  TapNow("Push0");
  TapNow("Push0");
  Play("wait 0.4");
  EXPECT_EQ(lock.keynumbers[0].currentIndex, 2);
  for (int press = 0; press < 10; ++press) Play("tap Push3 \n wait 0.3");
  EXPECT_EQ(lock.keynumbers[3].currentIndex, 7);
}

TEST_F(CaravanTest, ACombineWhileTheHalvesStillMeetRestsAndReturnsAgain) {
  Open("24.3", "Jewels");
  auto& box = static_cast<Kutja_24_3_MG&>(*puzzle);
  const Vec3 tray = At("TrayRest"), middle = At("Middle");
  // The gems lie under the cushions: the halves meet, rest, and set off apart.
  Play("tap Shut \n wait 1.8");
  while (Apart("Tray", "Middle") == 0) game.Step();
  // Caught while both are still by the middle, a combine counts as meeting there at once.
  for (const char* half : {"Tray", "Cover"}) Driver::Object(half)->SetPosition(middle);
  box.CombineGems();
  Play("wait 1");
  EXPECT_EQ(At("Tray"), middle);
  Play("wait 1.5");
  EXPECT_LT(Distance(At("Tray"), tray), 0.001);
  Play("drag PlocicaGA PlocicaP2 \n wait 0.4");
  EXPECT_LT(Apart("PlocicaGA", "Tray/Slot4"), 0.001);
}

TEST_F(CaravanTest, ATapOnASlabLetsItGoAndADropFarFromEveryOtherStillTradesWithTheNearest) {
  Open("24.3", "Jewels");
  const Vec3 slab = At("PlocicaGA");
  Play("tap PlocicaGA \n drag Reset Shut \n wait 0.5");
  EXPECT_EQ(At("PlocicaGA"), slab);
  // Let go well off the tray, a little below its own row: the slab of the row beneath is the nearest.
  Play("drag PlocicaGA PlocicaGA+3,-0.1 \n wait 0.6");
  EXPECT_LT(Apart("PlocicaGA", "Tray/Slot2"), 0.001);
  EXPECT_LT(Apart("PlocicaP1", "Tray/Slot1"), 0.001);
}

TEST_F(CaravanTest, QuickPressesRoundAWholeRowStillLeaveEachGarmentOnOnePlace) {
  Open("24.4", "Doll");
  // Round the four hats faster than a hat crosses, so that the first comes back while it is still leaving.
  for (int press = 0; press < 4; ++press) {
    TapNow("Button-Lutka-Hat");
    Play("wait 0.15");
  }
  Play("wait 1.5");
  EXPECT_LT(Apart("Hat0", "HatNormal"), 0.05);
  for (const char* hat : {"Hat1", "Hat2", "Hat3"}) EXPECT_LT(Apart(hat, "HatLeft"), 0.05) << hat;
  EXPECT_EQ(std::ranges::find(puzzle->blockingBugs, "SwitchClothes"), puzzle->blockingBugs.end());
  // A press within the pause after a switch changes nothing, on any button.
  TapNow("Button-Lutka-Top");
  TapNow("Button-Lutka-Skirt");
  Play("wait 1");
  EXPECT_LT(Apart("Top2", "TopNormal"), 0.05);
  EXPECT_LT(Apart("Skirt2", "SkirtNormal"), 0.05);
}

TEST_F(CaravanTest, AKeyOfAnotherKindOrTheSameKeyAgainLetsGoOfTheFirstAndAFlyingPairTakesNoTap) {
  Open("24.5", "KeyBoard");
  const auto& board = static_cast<Keys_MG&>(*puzzle);
  const Vec3 a = At("Key-1-A");
  Play("tap Key-1-A Key-1-B \n wait 0.5");
  EXPECT_EQ(At("Key-1-A"), a);
  EXPECT_EQ(board.keys.size(), 9u);
  // A second tap lets go of the key, so its twin is only selected; then a tap on the first pairs them.
  Play("tap Key-1-A Key-1-A Key-2-A");
  Play("wait 0.5");
  EXPECT_EQ(At("Key-1-A"), a);
  Play("tap Key-1-A");
  // While the pair flies, a tap selects nothing.
  TapNow("Key-1-C");
  Play("wait 0.6");
  EXPECT_EQ(board.keys.size(), 7u);
  Play("tap Key-2-C \n wait 0.3");
  EXPECT_EQ(board.keys.size(), 7u);
}

TEST_F(CaravanTest, TheRedMarblesCanBeBroughtHomeAndATapWhileARingTurnsMovesNothing) {
  Open("24.2", "Marbles");
  const auto& wheels = static_cast<Tocak_MG&>(*puzzle);
  // The reds' points, searched over both rings' turns along the links that content gives.
  using Reds = std::set<const Tocak_Point*>;
  const auto turned = [&](const Reds& reds, const Ref<SceneObject>& ring) {
    Reds next;
    for (const Tocak_Point* point : reds) {
      const Tocak_Point* to = point;
      for (const Nodes& link : point->avaliablePoints)
        if (link.occupiedBy == ring) {
          to = &*link.node->Get<Tocak_Point>();
          break;
        }
      next.insert(to);
    }
    return next;
  };
  Reds start;
  for (const Ref<Tocak_Marble>& red : wheels.winPoints) start.insert(&*red->currentPoint);
  std::map<Reds, int> seen = {{start, 0}};
  std::vector<Reds> frontier = {start};
  int taps = -1;
  for (int depth = 0; !frontier.empty() && taps < 0; ++depth) {
    std::vector<Reds> next;
    for (const Reds& reds : frontier) {
      if (std::ranges::all_of(reds, [](const Tocak_Point* point) { return point->winPoint; })) taps = depth;
      for (const Ref<SceneObject>& ring : wheels.CIRCLES)
        if (const Reds moved = turned(reds, ring); seen.emplace(moved, depth + 1).second) next.push_back(moved);
    }
    frontier = std::move(next);
  }
  EXPECT_GT(taps, 3);
  // Two taps at once: the second comes while the first turn runs, and changes nothing.
  const Vec3 red = At("KlikerRed0");
  TapNow("KnobA");
  TapNow("KnobA");
  Play("wait 0.6");
  EXPECT_LT(Distance(At("KlikerRed0"), At("Point2")), 0.001);
  EXPECT_NE(At("KlikerRed0"), red);
  EXPECT_NEAR(std::fmod(Driver::Object("RingA")->Angle() + 360, 360), 300, 0.01);
}

TEST_F(CaravanTest, AStripJoinsOnlyItsOwnCardAndAJoinedCardDragsItsWholeGroup) {
  Open("24.5", "Tarot");
  // The Moon's lower strip laid under the Sun's upper one stays loose.
  Play("drag Card-2-Moon Card-1-Sun+0,-2.2");
  EXPECT_EQ(Driver::Object("Card-2-Moon")->Parent()->name, "Background");
  Play("drag Card-2-Moon Card-2-Moon+0,-2.5");
  // Joined, the Sun's strips move as one, whichever strip is taken.
  Play("drag Card-2-Sun Card-1-Sun+0,-2.2");
  const Vec3 top = At("Card-1-Sun");
  Play("drag Card-1-Sun Card-1-Sun+1,-0.5");
  EXPECT_LT(Distance(At("Card-1-Sun"), top + Vec3(1, -0.5, 0)), 0.05);
  EXPECT_LT(Distance(At("Card-2-Sun"), At("Card-1-Sun") - Vec3(0, 2.2, 0)), 0.05);
  // Pushed against the edge of the cloth, a card stops there.
  Play("drag Card-1-Moon Card-1-Moon+9,0");
  EXPECT_NEAR(At("Card-1-Moon").x, Camera::Main()->object->Position().x + 4.6, 0.01);
}

class PositionUpdateTest : public EngineTest {};

TEST_F(PositionUpdateTest, AStepThatLandsArrivesAndRecordsBehindADroppedOneStillMove) {
  const Ref<SceneObject> a = SceneObject::Create("A"), b = SceneObject::Create("B");
  std::vector<PositionUpdate> moves = {{a, {0.1f, 0, 0}}, {b, {5, 0, 0}}};
  int arrivals = 0;
  PositionUpdates::Advance(moves, 15, PositionUpdates::Arrival::Reached, [&](const PositionUpdate&) { ++arrivals; });
  EXPECT_EQ(arrivals, 1);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(a->Position(), Vec3(0.1f, 0, 0));
  EXPECT_GT(b->Position().x, 0);
}

}  // namespace
