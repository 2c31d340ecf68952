/*
 * Feeds mouse and finger events and checks, step by step, what the game then reads.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AQuickClickTakesTwoStepsAndIsATouchToo) {
  InputFeed::MoveMouse({10, 20});
  InputFeed::SetButton(MouseButton::Left, true);
  // Down and up arrive before one step, yet each must get a step of its own, or the click would be
  // lost.
  InputFeed::SetButton(MouseButton::Left, false);
  Step();
  EXPECT_TRUE(Input::WentDown(MouseButton::Left));
  EXPECT_EQ(Input::Touches().at(0).position, Vec2(10, 20));
  Step();
  EXPECT_TRUE(Input::WentUp(MouseButton::Left));
  EXPECT_EQ(Input::Touches().at(0).phase, Touch::Phase::Ended);
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheFirstFingerIsThePointer) {
  InputFeed::SetFinger(4, {5, 5}, Touch::Phase::Began);
  InputFeed::SetFinger(9, {50, 50}, Touch::Phase::Began);
  InputFeed::SetFinger(4, {8, 5}, Touch::Phase::Moved);
  Step(2);
  EXPECT_EQ(Input::Pointer(), Vec3(8, 5, 0));
  // The second step moves the finger from 5 to 8, while finger 9 has no say.
  EXPECT_EQ(Input::PointerMotion(), Vec2(3, 0));
  EXPECT_TRUE(Input::IsHeld(MouseButton::Left));
}

}  // namespace
