// The rules of the dungeon's puzzles that their walkthroughs do not show.
#include <queue>
#include <set>

#include "minigames/chapters21_31/chapter22/blade_parts.h"
#include "minigames/chapters21_31/chapter22/circles.h"
#include "minigames/chapters21_31/chapter22/slider_lock.h"
#include "minigames/chapters21_31/chapter22/sword_pads.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class DungeonTest : public PuzzleEndingTest {};

TEST_F(DungeonTest, ATapBesideTheBoltsDoesNothingAndTheLastBoltStillGlidesHomeOnceTheLockIsOpen) {
  Open("22.1", "Latches");
  const float start = At("Bolt0").y;
  Play("tap Panel \n wait 0.5 \n expect not reaction pieceClick");
  EXPECT_FLOAT_EQ(At("Bolt0").y, start);
  EXPECT_EQ(The<SliderObject>("Bolt0")->GetCurrentPosition(), 1);

  Play("tap Bolt0 Bolt0 Bolt0 \n tap Bolt1 Bolt1 \n tap Bolt2 \n tap Bolt3 Bolt3");
  EXPECT_FALSE(Slider_MG::instance->finished);
  TapNow("Bolt3");
  game.Step();
  // The press that sets the last bolt finishes at once, while that bolt has only begun to drop.
  EXPECT_TRUE(Slider_MG::instance->finished);
  EXPECT_GT(At("Bolt3").y, At("Height0").y + 0.5f);
  Play("wait 1");
  EXPECT_NEAR(At("Bolt3").y, At("Height0").y, 0.01);
}

TEST_F(DungeonTest, TheSwordTakesNoArrowDuringAThrustAndTheSlitCountsOnlyWhenTheThrustEnds) {
  Open("22.2", "Sarcophagus");
  const Ref<Sarkofag_MG> lid = The<Sarkofag_MG>("SarcophagusGame");
  Play("tap StrelicaRight");
  TapNow("Push");
  Play("wait 0.5");
  TapNow("StrelicaRight");
  Play("wait 0.5");
  EXPECT_TRUE(lid->playerPattern.empty());
  EXPECT_EQ(lid->CURRENT_INDEX, Vec2(1, 0));
  Play("wait 0.4");
  EXPECT_EQ(lid->playerPattern, std::vector<Vec2>{Vec2(1, 0)});
}

TEST_F(DungeonTest, AnArrowAtTheGridsEdgeLeavesTheSwordWhereItIsAndLaterArrowsStillMoveIt) {
  Open("22.2", "Sarcophagus");
  const Ref<Sarkofag_MG> lid = The<Sarkofag_MG>("SarcophagusGame");
  Play("tap StrelicaLeft \n wait 0.2 \n tap StrelicaUp \n wait 0.2");
  EXPECT_EQ(lid->CURRENT_INDEX, Vec2(0, 0));
  Play("tap StrelicaRight \n wait 0.2 \n tap StrelicaDown \n wait 0.2");
  EXPECT_EQ(lid->CURRENT_INDEX, Vec2(1, 1));
}

TEST_F(DungeonTest, TheSwordIsDrivenInFromTheRightBeyondTheMiddleColumnAndInItsMiddleRow) {
  Open("22.2", "Sarcophagus");
  const Ref<Sarkofag_MG> lid = The<Sarkofag_MG>("SarcophagusGame");
  const std::pair<Vec2, bool> cases[] = {{{1, 1}, false}, {{2, 0}, false}, {{2, 1}, true},
                                         {{2, 2}, false}, {{3, 0}, true},  {{4, 2}, true}};
  for (const auto& [cell, right] : cases) {
    lid->CURRENT_INDEX = cell;
    EXPECT_EQ(lid->isRightSide(), right) << cell.x << "," << cell.y;
  }
}

TEST_F(DungeonTest, APartLetGoAwayFromEverySlotOrNearestAnotherKindGoesBackAndTheRackTakesNothingBeforeItIsOpened) {
  Open("22.3", "Blades");
  const Vec3 home = At("Slot00");
  const Ref<Seciva_Slot> slot = The<Seciva_Slot>("Slot00");
  // Nearest a guard's slot, though a handle slot of the next row lies within reach as well.
  Play("drag Handle0 Slot11+-0.4,0 \n expect reaction pieceRelease \n ready");
  EXPECT_NEAR(Distance(At("Handle0"), WithZ(home, At("Handle0").z)), 0, 0.001);
  EXPECT_EQ(slot->SLOT_OBJECT, The<SecivoPart>("Handle0"));
  Play("drag Handle0 Slot20+0,-1.6 \n expect reaction pieceRelease \n ready");
  EXPECT_NEAR(Distance(At("Handle0"), WithZ(home, At("Handle0").z)), 0, 0.001);

  Seciva_MG::instance->started = false;
  Play("drag Handle0 Slot10 \n expect not reaction piecePress \n ready");
  EXPECT_NEAR(Distance(At("Handle0"), WithZ(home, At("Handle0").z)), 0, 0.001);
  EXPECT_EQ(The<Seciva_Slot>("Slot10")->SLOT_OBJECT, The<SecivoPart>("Handle1"));
}

/// Whether the discs can be brought from the slots where they lie into their own, each move going to the first free
/// slot of the ones that the disc's slot leads to.
bool VaultCanBeSolved(const std::vector<Ref<MG_22_5_Slot>>& slots, const std::vector<Ref<MG_22_5_Circle>>& discs) {
  const auto index = [&](Ref<MG_22_5_Slot> slot) {
    return static_cast<int>(std::ranges::find(slots, slot) - slots.begin());
  };
  using Board = std::vector<int>;
  Board start, goal;
  for (const Ref<MG_22_5_Circle> disc : discs) {
    start.push_back(index(disc->occupiedSlot));
    goal.push_back(index(disc->winSlot));
  }
  std::set<Board> seen = {start};
  std::queue<Board> open;
  open.push(start);
  while (!open.empty()) {
    const Board board = open.front();
    open.pop();
    if (board == goal) return true;
    for (size_t i = 0; i < board.size(); ++i) {
      for (const Ref<MG_22_5_Slot> way : slots[board[i]]->connectedSlots) {
        if (std::ranges::count(board, index(way)) > 0) continue;
        Board next = board;
        next[i] = index(way);
        if (seen.insert(next).second) open.push(next);
        break;
      }
    }
  }
  return false;
}

TEST_F(DungeonTest, TheVaultIsDealtUnsolvedButSolvableAndADiscWithNoFreeWayStays) {
  Open("22.5", "Vault");
  const Ref<MG_22_5> vault = The<MG_22_5>("VaultGame");
  EXPECT_FALSE(std::ranges::all_of(vault->circles, &MG_22_5_Circle::checkIfValid));
  const std::vector<Ref<MG_22_5_Slot>> slots = Driver::Object("Slots")->GetAllBelow<MG_22_5_Slot>();
  EXPECT_TRUE(VaultCanBeSolved(slots, vault->circles));
  // Each slot's state agrees with the discs that lie in it.
  for (const Ref<MG_22_5_Slot> slot : slots) {
    const bool taken = std::ranges::count(vault->circles, slot, &MG_22_5_Circle::occupiedSlot) > 0;
    EXPECT_EQ(slot->state == SlotState::Occupied, taken) << slot->object->name;
  }

  // Blue round to the middle, then green to the top, where both ways out are taken.
  Play("drag Disc1 Disc1+1,0 \n drag Disc1 Disc1+1,0 \n drag Disc2 Disc2+1,0");
  const Vec3 top = At("Slot0");
  Play("drag Disc2 Disc2+-1,0 \n expect not reaction movePiece \n wait 0.3");
  EXPECT_NEAR(Distance2D(At("Disc2"), top), 0, 0.001);
  EXPECT_EQ(The<MG_22_5_Circle>("Disc2")->occupiedSlot, The<MG_22_5_Slot>("Slot0"));
}

}  // namespace
