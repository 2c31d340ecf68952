// The rules of the dungeon's puzzles that their walkthroughs do not show.
#include "minigames/chapters21_31/chapter22/blade_parts.h"
#include "minigames/chapters21_31/chapter22/slider_lock.h"
#include "minigames/chapters21_31/chapter22/sword_pads.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class DungeonTest : public PuzzleEndingTest {
 protected:
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
};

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

}  // namespace
