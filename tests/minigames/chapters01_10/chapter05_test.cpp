// The rules of the ice cave's puzzles that their walkthroughs do not show.
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "minigames/chapters01_10/chapter05/frozen_fish.h"
#include "minigames/chapters01_10/chapter05/turning_circles.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class IceCaveTest : public PuzzleEndingTest {
 protected:
  static float OutlineOf(std::string_view flake) { return The<Sprite>(flake)->look.outline; }
  static int SlotOf(std::string_view block) { return The<FishPuzzlePart5_3>(block)->currentPosition; }
};

TEST_F(IceCaveTest, AWrongFlakeBringsAllPairsBackAndIsSelected) {
  Open("5.1", "Flakes");
  // The second tap on Flake2 drops the selection again, and a drag never selects, so both outlines
  // are 0.
  Play("tap Flake2 Flake2 \n expect reaction PuzzleClicked \n drag Flake18 Flake18+0.6,0");
  EXPECT_EQ(OutlineOf("Flake2") + OutlineOf("Flake18"), 0);
  Play("tap Flake2 Flake18 \n expect reaction PositiveClick \n expect not shown Flake2");
  // The wrong pair undoes earlier success: Flake2 and Flake18, already cleared, come back. The
  // second flake of the pair stays selected and the first does not.
  Play("tap Flake0 Flake1 \n expect reaction NegativeClick \n expect shown Flake2 \n expect shown Flake18");
  EXPECT_EQ(OutlineOf("Flake0") + OutlineOf("Flake2"), 0);
  EXPECT_EQ(OutlineOf("Flake1"), 0.5f);
}

TEST_F(IceCaveTest, SkippedFlakesAreClearedAndCountAsCompleted) {
  Open("5.1", "Flakes");
  Play("tap Flake0");
  const auto selected = The<Sprite>("Flake0");
  WatchEnding();
  Skip();
  EXPECT_EQ(ending, (Steps{"skipped", "finish", "completed"}));
  EXPECT_EQ(selected->look.outline, 0);
  EXPECT_FALSE(selected->object->IsActiveSelf());
}

TEST_F(IceCaveTest, NoDealLeavesAFishWhole) {
  Open("5.3", "Larder");
  // Deals differ from one another, so one good deal would prove little. OnStart is called again
  // for each of the hundred.
  for (int deal = 0; deal < 100; ++deal) {
    puzzle->OnStart();
    for (int head = 0; head < 12; head += 3) {
      // Three slots make a column, so slots 3, 4 and 5 all give 1. A fish is whole when its three
      // blocks share a column, and no deal may begin with one.
      const auto column = [&](int row) { return SlotOf(fmt::format("Block{}", head + row)) / 3; };
      ASSERT_FALSE(column(0) == column(1) && column(1) == column(2));
    }
  }
}

TEST_F(IceCaveTest, FishBlocksSwapOnlyWithinTheirRow) {
  Open("5.3", "Larder");
  const int head = SlotOf("Block0"), body = SlotOf("Block1"), otherBody = SlotOf("Block4");
  // Block1 is in another row, so there is no swap and the selection passes to it. Block4, in the
  // same row, then changes places with it.
  Play("tap Block0 Block1 \n expect not shown Block0/selected \n expect shown Block1/selected");
  Play("tap Block4 \n expect reaction FishSwitch1 \n expect not shown Block1/selected");
  Play("tap Block0 Block0 \n expect reaction FishSwitch0 \n ready");
  EXPECT_EQ(SlotOf("Block0"), head);
  EXPECT_EQ(SlotOf("Block1"), otherBody);
  EXPECT_EQ(SlotOf("Block4"), body);
  Play("drag Block0 Block3 \n expect not shown Block3/selected");
  EXPECT_FALSE(puzzle->isAnimationActive);
}

TEST_F(IceCaveTest, TheSolvingSwapIsReportedOnceAndTheMeltingKeepsTheZoneOpen) {
  Open("5.3", "Larder");
  for (int i = 0; i < 12; ++i) {
    // In order, but for the first two heads.
    const int slot = i == 0 ? 3 : i == 3 ? 0 : i;
    const auto block = The<FishPuzzlePart5_3>(fmt::format("Block{}", i));
    // The slot number and the position on screen are separate, so both have to be set or the next
    // swap would start from a false state.
    block->currentPosition = slot;
    block->object->SetPosition(Driver::Object(fmt::format("Slot{}", slot))->Position());
  }
  WatchEnding();
  Play("tap Block0 Block3 \n wait 0.6 \n key back");
  // The melting is under way: the back key before this and the tap here must both be ignored, and
  // the ending must still be reported once.
  TapNow("Block1");
  Play("expect not shown Block1/selected \n wait 0.5");
  EXPECT_EQ(ending, (Steps{"completed", "finish"}));
}

TEST_F(IceCaveTest, ASkipInMidGlideLeavesEveryFishWhole) {
  Open("5.3", "Larder");
  // The two bodies are gliding towards each other's slots when the skip comes. Block1 must
  // nevertheless end in Slot1, its place in a whole fish, and the ending has no "completed".
  Play("tap Block1 Block7");
  WatchEnding();
  Skip();
  Play("wait 0.8");
  EXPECT_EQ(ending, (Steps{"skipped", "finish"}));
  EXPECT_LT(Distance(Driver::Object("Block1")->Position(), Driver::Object("Slot1")->Position()), 0.001f);
}

TEST_F(IceCaveTest, TheBowIsDrawnWhileItIsAimedAndCanMiss) {
  Play("level 5.4 \n tap Snowman \n until shown Rope \n tap Rope Arrows");
  // The press is held without moving, so the shot that follows the release is not aimed at the
  // icicle and leaves it hanging. The later drag onto it hits.
  Play("drag Bar/Rope BareBow \n drag Bar/Arrows StrungBow \n until shown Bow \n ready \n press Bow+0,1.2 \n wait 0.1");
  EXPECT_EQ(The<Animator>("Bow")->State(), "Draw");
  Play("release \n until reaction FireArrow \n wait 2 \n expect shown Icicle");
  EXPECT_EQ(The<Animator>("Bow")->State(), "Fire");
  Play("drag Bow+0,1.2 Icicle \n until not shown Ice");
}

TEST_F(IceCaveTest, ATurningCircleTakesNoTapAndEachKeepsTheZoneOpen) {
  Open("5.5", "Owl");
  // A step is 60 degrees, so position 1 stands at 60 and one tap leads to 120. Had the second tap
  // on Circle0 counted as well, it would end at 180.
  for (const char* circle : {"Circle0", "Circle1"}) The<PuzzleBlock5_5>(circle)->SetPosition(1);
  Play("tap Circle0 \n expect reaction miniClick2");
  TapNow("Circle0");
  Play("wait 0.15");
  TapNow("Circle1");
  // The back key comes 0.4 s after the first tap but only 0.25 s after Circle1's, so the circle
  // that started later must keep the zone open too.
  Play("expect reaction miniClick1 \n wait 0.25 \n key back \n wait 1 \n expect shown OwlGame");
  EXPECT_FLOAT_EQ(Driver::Object("Circle0")->LocalAngle(), 120);
  EXPECT_FLOAT_EQ(Driver::Object("Circle1")->LocalAngle(), 120);
}

TEST_F(IceCaveTest, TwoCirclesThatComeUprightTogetherFinishOnce) {
  Open("5.5", "Owl");
  // The first two circles stand at 5, one step of 60 short of upright, and the rest are already
  // there. Both arrive together, and the ending must not be reported once for each.
  for (int i = 0; i < 7; ++i) The<PuzzleBlock5_5>(fmt::format("Circle{}", i))->SetPosition(i < 2 ? 5 : 0);
  WatchEnding();
  TapNow("Circle0");
  TapNow("Circle1");
  Play("wait 1");
  EXPECT_EQ(ending, (Steps{"completed", "finish"}));
}

}  // namespace
