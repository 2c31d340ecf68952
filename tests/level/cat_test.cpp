/*
 * Checks the cat's poses and reactions in a running level, by calling its controller directly and
 * by scripted taps. The pose is read from the state of its animator.
 */
#include "engine/animation/animator.h"
#include "level/cat/cat_controller.h"
#include "level/level_test.h"

namespace {

class CatTest : public LevelTest {
 protected:
  CatTest() { Play("level 9.5"); }

  static CatController& Cat() { return *CatController::instance; }
  static std::string Pose() { return The<Animator>("Cat/Figure")->State(); }
  /// Asks in every step until the cat is free to answer.
  void AskUntil(void (CatController::*ask)(), const std::string& pose) {
    // The comma calls ask first and then compares the pose, so a request that the cat ignores
    // while busy is simply repeated in the next step.
    game.WaitUntil([&] { return (Cat().*ask)(), Pose() == pose; }, pose);
  }
};

TEST_F(CatTest, SleepsUntilATapAnywhere) {
  AskUntil(&CatController::Sleep, "FallAsleep");
  Play("wait 8");
  Cat().Applause();
  Play("wait 0.1");
  EXPECT_EQ(Pose(), "Sleep");
  Play("tap 0,4 \n wait 0.1");
  EXPECT_EQ(Pose(), "Wake");
}

TEST_F(CatTest, StaysAwakeWhenWokenWhileDozingOff) {
  AskUntil(&CatController::Sleep, "FallAsleep");
  // The tap falls while FallAsleep still plays. The long wait shows that Sleep does not follow and
  // replace Wake.
  Play("tap 0,4 \n wait 2.6");
  EXPECT_EQ(Pose(), "Wake");
}

TEST_F(CatTest, FrownsAtMostEveryFiveSeconds) {
  // The waits add up to 0, 3 and 6 seconds. The frown at 6 also shows that the refused one at 3
  // did not start the five seconds again.
  for (const auto& [wait, frowns] : {std::pair(0, true), std::pair(3, false), std::pair(3, true)}) {
    game.Wait(wait);
    game.BeginGesture();
    Cat().NegativeAction();
    EXPECT_EQ(game.Happened("log", "cat Negative"), frowns);
  }
}

TEST_F(CatTest, CanBeTappedAgainAfterACatch) {
  Play("tap Cat \n expect log CatClicked \n wait 16");
  AskUntil(&CatController::CatClicked, "Purr");
  Fire("Level Skipped");
  game.WaitUntil([] { return Pose() == "Fish"; }, "the catch");
  Play("wait 0.2 \n expect not shown SkipFish/Flying");
  AskUntil(&CatController::CatClicked, "Purr");
}

}  // namespace
