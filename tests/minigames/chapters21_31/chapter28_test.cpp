// The rules of the junkyard's puzzles that their walkthroughs do not show.
#include <cmath>
#include <numbers>

#include "engine/physics/collider.h"
#include "minigames/chapters21_31/chapter28/digit_keypad.h"
#include "minigames/chapters21_31/chapter28/fingerprint_buttons.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class JunkyardTest : public PuzzleEndingTest {
 protected:
  /// A finger in the hole of that digit, taken round clockwise by `degrees` in steps, and perhaps let go.
  void Dial(int digit, float degrees, bool letGo = true) {
    const Vec3 centre = Driver::Object("Plate")->Position();
    const Vec3 hole = Driver::Object("Hole" + std::to_string(digit))->Position() - centre;
    const float from = std::atan2(hole.y, hole.x), radius = std::hypot(hole.x, hole.y);
    game.Press(Driver::ScreenPointOf(centre + hole));
    for (float turned = 0; std::abs(turned) < std::abs(degrees);) {
      turned += std::copysign(std::min(15.0f, std::abs(degrees) - std::abs(turned)), degrees);
      const float angle = from - turned * std::numbers::pi_v<float> / 180;
      game.Move(Driver::ScreenPointOf(centre + Vec3(radius * std::cos(angle), radius * std::sin(angle), 0)), 0.05);
    }
    if (letGo) game.Release();
  }
  void DialHome(int digit) {
    Dial(digit, 45 + 30 * (digit == 0 ? 9 : digit - 1) + 20);
    Play("until field PhoneGame RotationController_28_1.canClick true");
  }
  static float AngleOf(std::string_view name) { return Driver::Object(name)->Angle(); }
};

// The gauge's blue hand takes two seconds round; its arc lies a quarter turn on.
TEST_F(JunkyardTest, AHandCutShortByClosingStandsAtRestAndCanBeSentRoundAgain) {
  Open("28.1", "Gauge");
  Play("tap HandBlue+0,1.9 \n wait 0.3 \n expect field HandBlue Hand_28_1.InPlace true");
  EXPECT_FALSE(The<Collider>("HandBlue")->IsEnabled());
  Play("key back \n wait 1");
  OpenZone("Gauge");
  // Home again, off its arc, it no longer counts as set.
  Play("wait 0.1 \n expect field HandBlue Hand_28_1.InPlace false");
  EXPECT_TRUE(The<Collider>("HandBlue")->IsEnabled());
  EXPECT_NEAR(AngleOf("HandBlue"), 0, 1e-3);
  Play("tap HandBlue+0,1.9 \n wait 0.35 \n expect field HandBlue Hand_28_1.InPlace true");
  Play("wait 2 \n expect field HandBlue Hand_28_1.InPlace false");
  EXPECT_NEAR(AngleOf("HandBlue"), 0, 1e-3);
}

TEST_F(JunkyardTest, TheRedHandStandsUntilSteamIsLetInAndOneHandOnItsArcIsNotEnough) {
  Open("28.1", "Gauge");
  Play("wait 2");
  EXPECT_NEAR(AngleOf("HandMain"), 0, 1e-3);
  WatchEnding();
  Play("key back \n tap Valve \n wait 0.5");
  OpenZone("Gauge");
  // Clockwise, at a turn in six seconds.
  const float before = AngleOf("HandMain");
  Play("wait 0.5");
  EXPECT_NEAR(AngleDelta(AngleOf("HandMain"), before), 30, 1);
  // Green alone, however well timed, does not set it.
  Play("until field HandMain Hand_28_1.InPlace true \n tap HandGreen+0,0.95 \n wait 1.4 \n expect shown GaugeGame");
  EXPECT_TRUE(ending.empty());
}

// Sent round while it sweeps, the red hand makes its own turn from where it was tapped, and sweeps on from there after.
TEST_F(JunkyardTest, TheSweepingHandSentRoundFollowsItsOwnTurnAndSweepsOnFromWhereItWasTapped) {
  Open("28.1", "Gauge");
  Play("key back \n tap Valve \n wait 0.5");
  OpenZone("Gauge");
  Play("wait 0.4");
  const auto aim = game.Aim("HandMain+0,2.9");
  const float tapped = AngleOf("HandMain");
  game.Press(aim);
  game.Step();
  game.Release();
  EXPECT_FALSE(The<Collider>("HandMain")->IsEnabled());
  // Half way round (give or take the frames of the tap), with none of the sweep of that second, 60 degrees more.
  Play("wait 1");
  EXPECT_NEAR(AngleDelta(AngleOf("HandMain"), tapped - 180), 0, 15);
  Play("wait 1.5");
  EXPECT_TRUE(The<Collider>("HandMain")->IsEnabled());
  EXPECT_NEAR(AngleDelta(AngleOf("HandMain"), tapped - 30), 0, 8);
}

// The door's pads must glow green, amber, dark, green.
TEST_F(JunkyardTest, APadStepsThroughItsLooksOnEachPressAndThePlateTakesNone) {
  Open("28.1", "Prints");
  Play("tap Plate+0,2 \n expect not reaction fingerPrintSwitch");
  Play("tap Pad1 \n expect reaction fingerPrintSwitch \n expect shown Amber1 \n expect not shown Green1");
  Play("tap Pad1 \n expect not shown Amber1 \n expect shown Green1");
  Play("tap Pad1 \n expect not shown Amber1 \n expect not shown Green1");
  Play("expect field Pad1 Button_28_1.currentIndex 0");
  // Right but for one pad, the panel stays open; the solving press still clicks.
  Play("tap Pad0 Pad0 Pad3 Pad3 \n expect shown PrintsGame");
  WatchEnding();
  Play("tap Pad1 \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
}

TEST_F(JunkyardTest, ASkippedPanelShowsItSolvedAndLeavesThePadsAsTheyWere) {
  Open("28.1", "Prints");
  Play("tap Pad2");
  const Ref<Button_28_1> pad = The<Button_28_1>("Pad2");
  Skip();
  Play("expect not shown Pads \n expect shown Still0");
  EXPECT_EQ(pad->currentIndex, 1);
}

// The mailbox opens to 2, 9, 6.
TEST_F(JunkyardTest, AWindowRollsRoundFromNineToZeroAndTheBoxTakesNoPress) {
  Open("28.1", "Mailbox");
  Play("tap Box+0,3 \n expect not reaction keypadClick \n expect field Slot0 SimpleKeypadSlot_28_1.currentIndex 0");
  for (int press = 1; press <= 10; ++press) {
    Play("tap Slot0 \n expect reaction keypadClick");
    EXPECT_EQ(The<SimpleKeypadSlot_28_1>("Slot0")->currentIndex, press % 10);
  }
  Play("expect shown Slot0/Digit0 \n expect not shown Slot0/Digit9");
}

TEST_F(JunkyardTest, ASkippedMailboxFinishesWithItsNumbersAsTheyWere) {
  Open("28.1", "Mailbox");
  Play("tap Slot1");
  const Ref<SimpleKeypadSlot_28_1> slot = The<SimpleKeypadSlot_28_1>("Slot1");
  WatchEnding();
  Skip();
  Play("wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_EQ(slot->currentIndex, 1);
}

TEST_F(JunkyardTest, TheLoupeKeepsItsHoldAndStaysWithinItsBoxWhichShrinksOnAFourThreeScreen) {
  for (const bool fourThree : {false, true}) {
    SCOPED_TRACE(fourThree);
    if (fourThree) {
      game.Quit();
      game.options.width = 1024;
      game.options.height = 768;
    }
    Open("28.1", "Paper");
    const float fit = fourThree ? 0.75f : 1;
    const Vec3 centre = Driver::Object("PaperGame")->Position();
    const Vec3 start = Driver::Object("Loupe")->Position();
    // Taken off its middle, it does not jump to the finger.
    Play("drag Loupe+0.6,0 Loupe+0.6,-1");
    EXPECT_NEAR(Distance2D(Driver::Object("Loupe")->Position(), start + Vec3(0, -fit, 0)), 0, 0.02);
    // Far past each corner of the screen.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(game.options.width, game.options.height)}) {
      game.Press(game.Aim("Loupe"));
      game.Move(corner, 0.3);
      game.Release();
      Play("wait 0.2");
      const Vec3 at = Driver::Object("Loupe")->Position() - centre;
      EXPECT_NEAR(at.x, (corner.x == 0 ? -6 : 6) * fit, 0.01);
      EXPECT_NEAR(at.y, (corner.y == 0 ? -5 : 2) * fit, 0.01);
    }
  }
}

TEST_F(JunkyardTest, TheKnobSwingsTheOtherLensInOnAClickAndATapInTheSwingDoesNothing) {
  Open("28.1", "Paper");
  Play("drag Knob Knob+1.5,0 \n expect not reaction switchMonokl");
  Play("expect field PaperGame MonoklController_28_1.currentMonokl 0");
  Play("tap Knob \n expect reaction switchMonokl \n wait 0.3 \n expect shown EyeGreen \n expect not shown EyeRed");
  EXPECT_NEAR(AngleOf("LensRed"), 125, 0.01);
  EXPECT_NEAR(AngleOf("LensGreen"), 0, 0.01);
  TapNow("Knob");
  Play("expect field PaperGame MonoklController_28_1.changing true");
  TapNow("Knob");
  Play("wait 0.5 \n expect field PaperGame MonoklController_28_1.currentMonokl 0 \n expect shown EyeRed");
  EXPECT_THAT(puzzle->blockingBugs, testing::IsEmpty());
}

TEST_F(JunkyardTest, WhileTheLoupeOrItsKnobIsHeldTheCloseUpStaysOpen) {
  Open("28.1", "Paper");
  for (const char* held : {"Loupe", "Knob"}) {
    game.Press(game.Aim(held));
    Play("wait 0.2");
    InputManager::instance->SystemBackButton();
    Play("wait 0.5");
    EXPECT_TRUE(game.Holds("shown PaperGame")) << held;
    game.Release();
    Play("wait 0.5");
  }
  EXPECT_THAT(puzzle->blockingBugs, testing::IsEmpty());
}

// The call is 4, 1, 7; a hole meets the stop after 45 degrees for the 1, and 30 more for each digit after it.
TEST_F(JunkyardTest, OnlyAHoleTakenRoundToTheStopCountsAndAWrongOneStartsTheCallOver) {
  Open("28.1", "Phone");
  Play("tap Plate+0,0 \n expect not reaction pressPhone");
  DialHome(4);
  Play("expect field PhoneGame RotationController_28_1.count 1");
  // Let go short of the stop, the wheel runs home and the count stands.
  Dial(1, 20);
  Play("expect reaction releasePhone \n until field PhoneGame RotationController_28_1.canClick true");
  Play("expect field PhoneGame RotationController_28_1.count 1");
  EXPECT_NEAR(AngleDelta(AngleOf("Wheel"), 0), 0, 1e-3);
  DialHome(1);
  DialHome(8);
  Play("expect field PhoneGame RotationController_28_1.count 0");
  // The finger going back turns nothing, and a fast sweep takes the wheel at most 8 degrees a step.
  Dial(4, -60, false);
  EXPECT_NEAR(AngleDelta(AngleOf("Wheel"), 0), 0, 1e-3);
  game.Move(Driver::ScreenPointOf(Driver::Object("Plate")->Position() + Vec3(3, -0.5, 0)));
  game.Step();
  EXPECT_NEAR(AngleDelta(0, AngleOf("Wheel")), -8, 1e-3);
  game.Release();
  Play("until field PhoneGame RotationController_28_1.canClick true");
}

TEST_F(JunkyardTest, TheCallGoesThroughOnceAfterItsLastNumberAndTheCloseUpStaysOpenMeanwhile) {
  Open("28.1", "Phone");
  // Held, the wheel keeps the close-up open, and a forced let-go cannot turn it in a closing zone.
  Dial(7, 40, false);
  InputManager::instance->SystemBackButton();
  Play("wait 0.5 \n expect shown PhoneGame");
  game.Release();
  Play("until field PhoneGame RotationController_28_1.canClick true");
  DialHome(4);
  DialHome(1);
  WatchEnding();
  Dial(7, 225);
  Play("wait 1.2");
  InputManager::instance->SystemBackButton();
  Play("wait 0.2 \n expect shown PhoneGame");
  EXPECT_TRUE(ending.empty());
  Play("wait 0.3");
  EXPECT_EQ(ending, Steps{"finish"});
}

TEST_F(JunkyardTest, ASkipWhileTheCallGoesThroughFinishesOnceAtOnce) {
  Open("28.1", "Phone");
  DialHome(4);
  DialHome(1);
  Dial(7, 225);
  Play("wait 0.5");
  WatchEnding();
  Skip();
  Play("wait 2");
  EXPECT_EQ(ending, Steps{"finish"});
}

}  // namespace
