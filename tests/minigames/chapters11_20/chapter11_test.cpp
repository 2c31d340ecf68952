// The rules of the crystal mine's puzzles that their walkthroughs do not show.
#include "minigames/puzzle_ending_test.h"

namespace {

class CrystalMineTest : public PuzzleEndingTest {};

TEST_F(CrystalMineTest, AWrongPullPutsEveryLampOutAndIsNotTheFirstPullOfANewTry) {
  Open("11.1", "Handles");
  Play("tap Handle1 Handle3 \n expect reaction minimove1 \n wait 0.4 \n expect shown Lit1 \n expect shown Lit3");
  // The first handle of the order, pulled where the third belongs, lights nothing.
  Play("tap Handle1 \n expect reaction minimove2 \n expect not shown Lit1 \n expect not shown Lit3");
  Play("tap Handle3 \n expect reaction minimove2 \n expect not shown Lit3");
  Play("tap Handle1 Handle3 Handle2 \n wait 0.4 \n expect shown Lit2 \n expect shown HandlesGame");
  Play("tap Handle0 \n expect not shown HandlesGame");
}

TEST_F(CrystalMineTest, ADragOverAHandleIsNoPull) {
  Open("11.1", "Handles");
  Play("drag Handle1 Handle1+0,-1.5 \n expect not reaction minimove1 \n expect not reaction minimove2");
  Play("expect shown Rest1 \n expect not shown Pulled1 \n expect not shown Lit1");
}

TEST_F(CrystalMineTest, AHandleClosedInMidPullIsAtRestWhenItOpensAgain) {
  Open("11.1", "Handles");
  Play("tap Handle1 \n expect shown Pulled1 \n key back \n wait 1 \n expect not shown HandlesGame");
  OpenZone("Handles");
  Play("expect shown Rest1 \n expect shown Lit1 \n expect not shown Pulled1");
}

}  // namespace
