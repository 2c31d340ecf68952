// The rules of the junkyard's puzzles that their walkthroughs do not show.
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "minigames/chapters21_31/chapter28/colour_mixer.h"
#include "minigames/chapters21_31/chapter28/digit_keypad.h"
#include "minigames/chapters21_31/chapter28/fingerprint_buttons.h"
#include "minigames/chapters21_31/chapter28/maze_handle.h"
#include "minigames/chapters21_31/chapter28/window_pieces.h"
#include "minigames/chapters21_31/chapter28/yellow_lines.h"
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
  bool Shown(std::string_view name) { return game.Holds("shown " + std::string(name)); }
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
  OnBothScreens([&](float fit) {
    Open("28.1", "Paper");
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
  });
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

// The fish is due first: panes 1, 3 and 8. The sun's are 0, 5 and 7.
TEST_F(JunkyardTest, AWrongThreeAreLetGoAndThePictureDueStaysDue) {
  Open("28.2", "BusWindow");
  const Vec3 fish = Object("MedalFish")->Position();
  for (const char* group : {"Pane1 Pane3 Pane0", "Pane0 Pane5 Pane7"}) {
    SCOPED_TRACE(group);
    Play(std::string("tap ") + group);
    for (const char* mark : {"Mark0", "Mark1", "Mark3", "Mark5", "Mark7"}) EXPECT_FALSE(Shown(mark)) << mark;
    Play("expect field BusWindowGame WindowController_28_2.currentCombination 0");
    EXPECT_FALSE(Shown("LitSun"));
    EXPECT_NEAR(Distance2D(Object("Ring")->Position(), fish), 0, 1e-4);
  }
  // A pane picked twice counts once, and a press that slides off is no pick.
  Play("tap Pane1 Pane1 \n expect shown Mark1");
  Play("drag Pane3 Pane3+0.6,0 \n expect not shown Mark3 \n expect not reaction clickWindowPiece");
  Play("tap Pane3 Pane8 \n expect shown LitFish \n expect not shown Mark1");
  EXPECT_NEAR(Distance2D(Object("Ring")->Position(), Object("MedalSun")->Position()), 0, 1e-4);
}

TEST_F(JunkyardTest, ASkippedWindowShowsEveryPictureAndTakesNoMorePanes) {
  Open("28.2", "BusWindow");
  Play("tap Pane1");
  WatchEnding();
  Skip();
  Play("wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  for (const char* lit : {"LitFish", "LitSun", "LitFlower"}) EXPECT_TRUE(Shown(lit)) << lit;
  EXPECT_FALSE(Shown("Mark1"));
}

// A state of the plug board: the socket of each lead's left plug.
using Board = std::vector<int>;

/// Where each lead's plugs lie in each of its places, from the board's own geometry; a place whose right plug misses
/// every socket cannot be taken. A right plug that lands in a socket must land in the one its step names.
struct Plugs {
  explicit Plugs(const YellowLinesController_28_2& board) {
    for (const Ref<YellowLine_28_2> lead : board.Lines()) {
      const Vec2 middle = lead->object->Position();
      const Vec2 left = Vec2(lead->leftDot->Position()) - middle, right = Vec2(lead->rightDot->Position()) - middle;
      auto& places = ends.emplace_back();
      for (int hole = 0; hole < 12; ++hole) {
        const Vec2 at = board.Places()[lead->ID].positions[hole]->Position();
        std::optional<int> into;
        for (int other = 0; other < 12; ++other) {
          if (Distance2D(board.Holes()[other]->Position(), at + right) < 0.45f) into = other;
        }
        EXPECT_NEAR(Distance2D(board.Holes()[hole]->Position(), at + left), 0, 0.01f)
            << lead->object->name << " " << hole;
        if (into) {
          EXPECT_EQ(*into, (hole + lead->step) % 12) << lead->object->name << " from " << hole;
        }
        places.push_back(into ? std::optional(std::pair(at + left, at + right)) : std::nullopt);
      }
    }
  }
  static bool Cross(std::pair<Vec2, Vec2> a, std::pair<Vec2, Vec2> b) {
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return side(a.first, a.second, b.first) * side(a.first, a.second, b.second) < 0 &&
           side(b.first, b.second, a.first) * side(b.first, b.second, a.second) < 0;
  }
  /// Whether lead `n` may be let go at `hole` among the others as they lie.
  bool Fits(const Board& board, size_t n, int hole) const {
    if (!ends[n][hole]) return false;
    const auto mine = *ends[n][hole];
    for (size_t other = 0; other < board.size(); ++other) {
      if (other == n) continue;
      const auto theirs = *ends[other][board[other]];
      for (const Vec2 end : {mine.first, mine.second}) {
        for (const Vec2 their : {theirs.first, theirs.second}) {
          if (Distance2D(end, their) < 0.35f) return false;
        }
      }
      if (Cross(mine, theirs)) return false;
    }
    return true;
  }
  static bool Lit(const Board& board, const std::vector<int>& steps) {
    std::map<int, int> plugs;
    for (size_t n = 0; n < board.size(); ++n) {
      ++plugs[board[n] % 12];
      if ((board[n] + steps[n]) % 12 != board[n] % 12) ++plugs[(board[n] + steps[n]) % 12];
    }
    return plugs.size() == 12 && std::ranges::all_of(plugs, [](auto each) { return each.second == 1; });
  }
  std::vector<std::vector<std::optional<std::pair<Vec2, Vec2>>>> ends;
};

TEST_F(JunkyardTest, ThePlugBoardCanBeWiredFromItsStartButIsNotWiredAtIt) {
  Open("28.2", "Wiring");
  const auto& controller = *The<YellowLinesController_28_2>("WiringGame");
  const Plugs plugs(controller);
  Board start;
  std::vector<int> steps;
  for (const Ref<YellowLine_28_2> lead : controller.Lines()) {
    start.push_back(lead->currentPos);
    steps.push_back(lead->step);
  }
  ASSERT_FALSE(Plugs::Lit(start, steps));
  std::map<Board, int> moves{{start, 0}};
  std::deque<Board> open{start};
  std::optional<int> fewest;
  while (!open.empty() && !fewest) {
    const Board board = open.front();
    open.pop_front();
    if (Plugs::Lit(board, steps)) fewest = moves[board];
    for (size_t n = 0; n < board.size(); ++n) {
      for (int hole = 0; hole < 12; ++hole) {
        if (hole == board[n] || !plugs.Fits(board, n, hole)) continue;
        Board next = board;
        next[n] = hole;
        if (moves.emplace(next, moves[board] + 1).second) open.push_back(next);
      }
    }
  }
  ASSERT_TRUE(fewest);
  EXPECT_GE(*fewest, 3);
}

TEST_F(JunkyardTest, ALeadLetGoBetweenSocketsOrOnAnotherPlugGoesBackAndALegalOneSettlesExactly) {
  Open("28.2", "Wiring");
  const Vec3 start = Object("Lead4")->Position();
  // Half a socket off, onto a socket that another plug holds, and tapped where it lies.
  for (const char* drop : {"drag Lead4 P4x0+0.9,0", "drag Lead4 P4x2", "tap Lead4"}) {
    SCOPED_TRACE(drop);
    Play(drop);
    EXPECT_TRUE(game.Holds("reaction yellowLineRelease"));
    EXPECT_NEAR(Distance2D(Object("Lead4")->Position(), start), 0, 1e-4);
    Play("expect field Lead4 YellowLine_28_2.currentPos 1");
  }
  EXPECT_FALSE(Shown("Lamp0"));
  Play("drag Lead4 P4x0+0.3,0.2 \n expect field Lead4 YellowLine_28_2.currentPos 0");
  EXPECT_NEAR(Distance2D(Object("Lead4")->Position(), Object("P4x0")->Position()), 0, 1e-4);
  for (const char* lit : {"Lamp0", "Lamp5"}) EXPECT_TRUE(Shown(lit)) << lit;
  for (const char* out : {"Lamp1", "Lamp6"}) EXPECT_FALSE(Shown(out)) << out;
  // Two plugs in one socket put its lamp out: the upright lead and the slanting one share socket 7.
  EXPECT_FALSE(Shown("Lamp7"));
}

TEST_F(JunkyardTest, ALeadIsDraggedOnlyWithinItsBoxWhichIsThreeQuartersAsLargeOnAFourThreeScreen) {
  OnBothScreens([&](float fit) {
    Open("28.2", "Wiring");
    const Vec3 centre = Driver::Object("WiringGame")->Position();
    Play("press Lead0 \n move Lead0+5,0 0.3 \n wait 0.1");
    EXPECT_NEAR(Object("Lead0")->Position().x - centre.x, 6 * fit, 0.01);
    Play("release");
    Play("expect field Lead0 YellowLine_28_2.currentPos 2");
  });
}

// The paints: 1 red, 2 yellow, 3 blue; the tubes want 3, then 4 (red and yellow), 5 (yellow and blue), then 1.
TEST_F(JunkyardTest, OnlyTwoDifferentPaintsMixAndTheDrainOfAnEmptyBottleDoesNothing) {
  Open("28.3", "Paints");
  const auto bottle = [] { return The<Renderer>("Liquid")->color; };
  const Vec3 drain = Object("Drain/Cap")->Position();
  Play("tap Drain \n expect not reaction colorClick \n wait 0.1");
  EXPECT_EQ(Object("Drain/Cap")->Position(), drain);
  Play("tap Button1 \n wait 0.5 \n expect field PaintsGame ColorMixerController_28_3.firstColor 1");
  const Color red = bottle();
  struct Case {
    const char* taps;
    bool fires;
  };
  // The same paint again, then a second one that mixes, then a third that no longer does.
  for (const Case& each : {Case{"tap Button1", false}, Case{"tap Button2", true}, Case{"tap Button3", false}}) {
    SCOPED_TRACE(each.taps);
    Play(std::string(each.taps) + "\n wait 0.5");
    EXPECT_EQ(game.Holds("reaction colorClick"), each.fires);
  }
  EXPECT_NE(bottle(), red);
  Play("expect field PaintsGame ColorMixerController_28_3.combination true");
  EXPECT_NEAR(Object("Button3/Cap")->Position().y, Object("Button3/Up")->Position().y, 1e-4);
  EXPECT_NEAR(Object("Button2/Cap")->Position().y, Object("Button2/Down")->Position().y, 1e-4);
  // The drain lifts every paint, and goes down and back up itself.
  Play("tap Drain \n expect reaction colorClick \n wait 0.25");
  EXPECT_LT(Object("Drain/Cap")->Position().y, drain.y - 0.05f);
  Play("wait 0.3");
  EXPECT_NEAR(Object("Drain/Cap")->Position().y, drain.y, 1e-4);
  for (const char* up : {"Button1", "Button2"}) {
    EXPECT_NEAR(Object(std::string(up) + "/Cap")->Position().y, Object(std::string(up) + "/Up")->Position().y, 1e-4)
        << up;
  }
  EXPECT_NEAR(bottle().a, 0, 1e-4);
  EXPECT_FALSE(game.Holds("reaction Epruveta0"));
}

// A close pressed while the bottle still turns its last colour waits for it, and the tube fills and the mixer finishes.
// Two changes at once each test the order as they end; one that ends after the finish tests nothing.
TEST_F(JunkyardTest, TheMixerCannotBeClosedWhileTheBottleTurnsAndOverlappingChangesFinishOnce) {
  Open("28.3", "Paints");
  Play("tap Button3 \n until reaction Epruveta0 \n tap Drain Button1 Button2 \n until reaction Epruveta1");
  Play("tap Drain Button2 Button3 \n until reaction Epruveta2 \n tap Drain \n wait 0.5");
  WatchEnding();
  TapNow("Button1");
  Play("wait 0.1");
  TapNow("Button2");
  TapNow("CloseZone");
  Play("wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_TRUE(Shown("Fill3"));
}

// The gear gate's slots lie on a grid of 1.6 about the plate's middle; the knob starts in the bottom left one, under a
// wall at -1.6, with the way open to the right.
TEST_F(JunkyardTest, TheKnobChasesTheFingerAtALimitedSpeedAndSlidesAlongAWallThatStopsIt) {
  Open("28.5", "Gears");
  const Vec3 plate = Object("Plate")->Position();
  const auto knob = [&] { return Object("Knob")->Position() - plate; };
  Play("press Plate+0,0 \n move Plate+3,3 0.3 \n release");
  EXPECT_FALSE(game.Holds("reaction kvakaPress"));
  EXPECT_NEAR(Distance2D(knob(), Vec3(-3.2f, -2.4f, 0)), 0, 1e-4);

  // Up and to the right, against the wall above: it keeps below the wall and slides on to the right.
  const Vec3 start = knob();
  Play("press Knob \n move Knob+0.8,3 0.2 \n wait 0.5");
  EXPECT_LT(knob().y, -1.6f - 0.15f - 0.4f);
  EXPECT_GT(knob().x, start.x + 0.5f);
  Play("release");
  // A finger far off pulls it no more than a step's reach in each frame.
  Play("press Knob \n expect reaction kvakaPress \n move Plate+3.2,-2.4 0");
  Vec3 before = knob();
  for (int frame = 0; frame < 5; ++frame) {
    game.Step();
    const float step = Distance2D(knob(), before);
    EXPECT_LE(step, 100.0f / 60 + 1e-3f) << frame;
    before = knob();
  }
  EXPECT_GT(knob().x, -3.2f + 1);
  Play("release \n expect reaction kvakaRelease");

  Play("expect shown GearsGame");
}

TEST_F(JunkyardTest, ASkipPutsTheKnobInReverseAndFinishesOnce) {
  Open("28.5", "Gears");
  WatchEnding();
  Skip();
  Play("wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_NEAR(Distance2D(Object("Knob")->Position(), Object("Reverse")->Position()), 0, 1e-4);
}

/// Whether a ball of that radius rolls from one point to the other without touching a wall.
bool Rolls(Vec2 from, Vec2 to, float radius) {
  const Vec2 across = glm::normalize(Vec2(-(to - from).y, (to - from).x)) * radius;
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    for (const RayHit& hit : Physics::CastLine(from + across * side, to + across * side)) {
      if (hit.Object()->Parent()->name == "Walls") return false;
    }
  }
  return true;
}

TEST_F(JunkyardTest, TheGearGateHasAWayFromTheKnobToReverseWideEnoughForIt) {
  Open("28.5", "Gears");
  const Vec2 plate = Object("Plate")->Position();
  const float cell = 1.6f * Object("Plate")->WorldScale().x, radius = 0.42f * Object("Plate")->WorldScale().x;
  const auto place = [&](Vec2 point) { return glm::ivec2(glm::round((point - plate) / cell + Vec2(2, 1.5f))); };
  const glm::ivec2 start = place(Object("Knob")->Position()), exit = place(Object("Reverse")->Position());
  std::set<std::pair<int, int>> reached{{start.x, start.y}};
  std::deque<glm::ivec2> open{start};
  while (!open.empty()) {
    const glm::ivec2 at = open.front();
    open.pop_front();
    for (const glm::ivec2 way : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
      const glm::ivec2 next = at + way;
      if (next.x < 0 || next.x > 4 || next.y < 0 || next.y > 3 || reached.contains({next.x, next.y})) continue;
      const auto centre = [&](glm::ivec2 p) { return plate + (Vec2(p) - Vec2(2, 1.5f)) * cell; };
      if (!Rolls(centre(at), centre(next), radius * 0.95f)) continue;
      reached.insert({next.x, next.y});
      open.push_back(next);
    }
  }
  EXPECT_TRUE(reached.contains({exit.x, exit.y}));
  // Yet not the straight way.
  EXPECT_FALSE(Rolls(Object("Knob")->Position(), Object("Reverse")->Position(), radius));
}

}  // namespace
