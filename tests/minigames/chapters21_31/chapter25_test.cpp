// The rules of the aquarium's puzzles that their walkthroughs do not show.
#include <map>

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "minigames/chapters21_31/chapter25/fish_buttons.h"
#include "minigames/chapters21_31/chapter25/fish_looper.h"
#include "minigames/chapters21_31/chapter25/matchsticks.h"
#include "minigames/chapters21_31/chapter25/slot_sticks.h"
#include "minigames/chapters21_31/chapter25/wheel_keypad.h"
#include "minigames/puzzle_ending_test.h"
#include "scene/reactions/reaction_controller.h"

namespace {

// Plays the chapter's five puzzles as a player would, by script lines, drags and raw presses, then
// reads component fields, positions and recorded endings to check the outcome. The slate's board
// is also copied into plain index lists, so that a search can show how few moves solve it. Tests
// open a close-up with Open, or quit, load the level and open the zone by hand where the view has
// to be panned or no close-up is needed. Where an ending is checked, WatchEnding comes before the
// act that may cause it, since the list is compared as a whole and a second finish would fail.
class AquariumTest : public PuzzleEndingTest {};

// The slate: each stick's groove, by index into both lists of grooves, across first.
class SlateTest : public AquariumTest {
 protected:
  // Numbers in sticks and figures are places in grooves, so Across0 to Across8 are 0 to 8 and
  // Upright0 to Upright7 are 9 to 16. The lists grooves and across run in step, as do sticks and
  // stickAcross.
  struct Board {
    std::vector<Vec2> grooves;
    std::vector<bool> across;
    std::vector<int> sticks;
    std::vector<bool> stickAcross;
    std::vector<std::vector<int>> figures;
  };

  // Figures name their grooves by object, so the map from object to number has to be filled before
  // they are translated. A figure point that is none of the seventeen grooves makes index.at
  // throw.
  Board Read() {
    Board board;
    std::map<const SceneObject*, int> index;
    for (const auto& [kind, count] : {std::pair{"Across", 9}, std::pair{"Upright", 8}}) {
      for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> groove = Driver::Object(fmt::format("{}{}", kind, i));
        // Taken before the push, the list's size is the number this groove is about to get.
        index[groove.Pointer()] = std::ssize(board.grooves);
        board.grooves.push_back(groove->Position());
        board.across.push_back(std::string_view(kind) == "Across");
      }
    }
    const auto slate = The<MatchMove_25_2>("SlateGame");
    for (const auto stick : slate->Sticks()) {
      const Vec2 at = stick->object->Position();
      int lies = -1;
      for (int g = 0; g < std::ssize(board.grooves); ++g) {
        if (Distance2D(board.grooves[g], at) < 0.01f) lies = g;
      }
      EXPECT_GE(lies, 0) << stick->object->name << " lies on no groove";
      EXPECT_EQ(board.across[lies], stick->pol1) << stick->object->name << " lies on a groove of the other lie";
      board.sticks.push_back(lies);
      board.stickAcross.push_back(stick->pol1);
    }
    for (const auto& figure : slate->Figures()) {
      std::vector<int> points;
      for (const auto point : figure.points) points.push_back(index.at(point.Pointer()));
      board.figures.push_back(points);
    }
    return board;
  }

  // A figure counts as laid once each of its points holds a stick; sticks lying elsewhere do not
  // spoil it.
  static bool Laid(const Board& board, const std::vector<int>& sticks) {
    return std::ranges::any_of(board.figures, [&](const std::vector<int>& figure) {
      return std::ranges::all_of(figure, [&](int point) { return std::ranges::count(sticks, point) > 0; });
    });
  }

  /// Whether some `moves` sticks, each moved once onto a free groove of its lie, lay a figure.
  static bool Solvable(const Board& board, std::vector<int> sticks, std::vector<bool> moved, int moves) {
    // Only the final position is judged, so the search answers for exactly this many moves, and
    // smaller numbers have to be asked for separately.
    if (moves == 0) return Laid(board, sticks);
    for (int s = 0; s < std::ssize(sticks); ++s) {
      if (moved[s]) continue;
      for (int g = 0; g < std::ssize(board.grooves); ++g) {
        // The groove the stick lies on is taken too, by itself, so staying put is no move. A
        // groove left by an earlier stick is free again.
        if (board.across[g] != board.stickAcross[s] || std::ranges::count(sticks, g) > 0) continue;
        const int was = sticks[s];
        sticks[s] = g;
        moved[s] = true;
        const bool solved = Solvable(board, sticks, moved, moves - 1);
        // The stick is put back before the result is looked at, so the next groove is tried from
        // the same position.
        sticks[s] = was;
        moved[s] = false;
        if (solved) return true;
      }
    }
    return false;
  }
};

TEST_F(SlateTest, TheFigureIsLaidInThreeMovesAndInNoFewer) {
  Open("25.2", "Slate");
  const Board board = Read();
  const std::vector<bool> none(board.sticks.size(), false);
  EXPECT_FALSE(Laid(board, board.sticks));
  // Zero, one and two moves are each ruled out on their own, which together with the last line
  // makes three the fewest.
  EXPECT_FALSE(Solvable(board, board.sticks, none, 1));
  EXPECT_FALSE(Solvable(board, board.sticks, none, 2));
  EXPECT_TRUE(Solvable(board, board.sticks, none, 3));
}

TEST_F(SlateTest, AStickLiesOnlyOnAFreeGrooveOfItsOwnLieAndOtherwiseGoesBackUnlocked) {
  Open("25.2", "Slate");
  const auto stick = The<MatchStick_25_2>("Match5");
  const Vec3 home = LocalAt("Match5");
  struct Drop {
    const char* onto;
    Vec3 offset;
  };
  // An upright groove close by, a groove where another stick lies, its own groove, and the bare slate.
  for (const Drop& drop : {Drop{"Upright7", {0.3f, 0, 0}}, Drop{"Across5", {}}, Drop{"Across8", {0.4f, 0.3f, 0}},
                           Drop{"Across8", {0, -1.2f, 0}}}) {
    // Every drop in the list fails, so each drag starts from the same home.
    DragBetween(At("Match5"), At(drop.onto) + drop.offset);
    EXPECT_EQ(LocalAt("Match5"), home) << drop.onto;
    EXPECT_FALSE(stick->blockClick) << drop.onto;
    Play("expect field SlateGame MatchMove_25_2.counter 0");
  }
  // A placed stick stays put.
  DragBetween(At("Match5"), At("Across3"));
  // Read after the drop, so the next drag is compared with where the stick settled.
  const Vec3 placed = At("Match5");
  EXPECT_TRUE(stick->blockClick);
  DragBetween(At("Match5"), At("Across6"));
  EXPECT_EQ(At("Match5"), placed);
  Play("expect field SlateGame MatchMove_25_2.counter 1");
}

TEST_F(SlateTest, OnFourThreeAStickBetweenTwoGroovesTakesTheFirstListedNotTheNearest) {
  UseFourThree();
  Open("25.2", "Slate");
  const Vec3 low = At("Across3"), high = At("Across6");
  // At 0.6 of the way the stick is nearer Across6, with 0.4 of the gap left against 0.6 behind it,
  // yet it must settle on Across3.
  DragBetween(At("Match5"), Lerp(low, high, 0.6f));
  EXPECT_NEAR(Distance2D(At("Match5"), low), 0, 1e-4);
}

TEST_F(SlateTest, AWrongFigureHoldsTheCloseUpForHalfASecondThenSendsEveryStickBackEvenAfterAPan) {
  game.Quit();
  Play("level 25.2");
  OpenZone("Slate");
  std::map<std::string, Vec3> homes;
  // Homes are kept as local positions because the close-up opens at another place after the pan,
  // where world positions would no longer match.
  for (int i = 0; i < 10; ++i) homes[fmt::format("Match{}", i)] = LocalAt(fmt::format("Match{}", i));
  // One stick laid, then closed, the view moved, and opened again where the camera now stands.
  DragBetween(At("Match5"), At("Across3"));
  Play("key back \n wait 1 \n drag 2,-1 -5,-1 \n wait 1");
  OpenZone("Slate");
  DragBetween(At("Match7"), At("Upright0"));
  DragBetween(At("Match9"), At("Upright5"));
  // The third stick ends the attempt, and the back key pressed at once must not close the
  // close-up: it still shows after 0.3 seconds. The 0.4 that follow bring the total to 0.7, past
  // the half second of the look.
  Play("expect field SlateGame MatchMove_25_2.finished true \n key back \n wait 0.3 \n expect shown SlateGame");
  Play("wait 0.4");
  for (const auto& [name, home] : homes) {
    EXPECT_NEAR(Distance2D(LocalAt(name), home), 0, 1e-4) << name;
    EXPECT_FALSE(The<MatchStick_25_2>(name)->blockClick) << name;
  }
  Play("expect field SlateGame MatchMove_25_2.finished false \n key back \n wait 1 \n expect not shown SlateGame");
}

TEST_F(SlateTest, ASkipDuringTheLookFinishesOnceAndShowsTheSolvedFigure) {
  Open("25.2", "Slate");
  WatchEnding();
  // These are the same three drops that the test before treats as a wrong figure, so the solved
  // picture at the end comes from the skip and not from the sticks.
  DragBetween(At("Match5"), At("Across3"));
  DragBetween(At("Match7"), At("Upright0"));
  DragBetween(At("Match9"), At("Upright5"));
  Skip();
  // Longer than the half-second look, so anything it still had pending would have shown up in the
  // endings.
  Play("wait 1.5");
  EXPECT_EQ(ending, Steps{"finish"});
  Play("expect shown LaidAcross0 \n expect not shown Match0");
}

class RackTest : public AquariumTest {
 protected:
  /// As the fixture's drag, but held a step longer before the release.
  void DragBy(std::string_view name, Vec2 by) {
    const Vec3 from = At(name);
    game.Press(Driver::ScreenPointOf(from));
    game.Step();
    game.Move(Driver::ScreenPointOf(from + Vec3(by, 0)), 0.3);
    game.Step();
    game.Step();
    game.Release();
    game.Step();
  }
  void DragOnto(std::string_view name, std::string_view onto) {
    // Measured between the two objects as they stand now, so it also works for an oar that was
    // dropped elsewhere.
    const Vec3 by = At(onto) - At(name);
    DragBy(name, by);
  }
};

TEST_F(RackTest, TheOarsAreLookedAtOnlyAtEveryThirdMoveAndAWrongLookSendsAllBack) {
  Open("25.2", "Rack");
  const Vec3 rest0 = At("Rest0");
  // A tap is no move; two right moves are not yet looked at.
  Play("tap Oar1 \n expect field RackGame PuzzleController_25_2.moves 0");
  DragOnto("Oar2", "Slot1");
  DragOnto("Oar0", "Slot2");
  Play("wait 0.2 \n expect field RackGame PuzzleController_25_2.moves 2 \n expect shown RackGame");
  EXPECT_TRUE(The<Slot_25_2>("Slot2")->Correct());
  // The third puts the long oar on the short one's outline: every oar goes back to its rest, the last one on top.
  DragOnto("Oar1", "Slot1");
  Play("wait 0.2 \n expect field RackGame PuzzleController_25_2.moves 0 \n expect shown RackGame");
  EXPECT_NEAR(Distance2D(At("Oar0"), rest0), 0, 1e-4);
  // Distance2D leaves depth out, so z is checked by itself.
  EXPECT_EQ(At("Oar0").z, -1);
  EXPECT_NEAR(Distance2D(At("Oar1"), At("Rest1")), 0, 1e-4);
  EXPECT_GT(Driver::Object("Oar1")->Get<Sprite>()->order, Driver::Object("Oar0")->Get<Sprite>()->order);
}

TEST_F(RackTest, AfterAPanTheOarsBoxLiesAboutTheBoard) {
  game.Quit();
  Play("level 25.2 \n drag 2,-1 -5,-1 \n wait 1");
  OpenZone("Rack");
  // Read after the pan, since the box must lie about the board where it now stands.
  const Vec3 middle = Driver::Object("RackGame")->Position();
  // Far more than the box allows, so the oar stops at its lower left corner, 5 to the left of the
  // middle and 4.5 below it.
  DragBy("Oar0", {-20, -20});
  EXPECT_NEAR(At("Oar0").x, middle.x - 5, 1e-4);
  EXPECT_NEAR(At("Oar0").y, middle.y - 4.5f, 1e-4);
  // Its own slot is still in reach.
  DragOnto("Oar0", "Slot2");
  Play("wait 0.2");
  EXPECT_TRUE(The<Slot_25_2>("Slot2")->Correct());
}

TEST_F(AquariumTest, ALockerWheelTurnsOneDigitAPressFromNineToZeroAndTakesNoPressWhileItTurns) {
  Open("25.3", "Locker");
  const auto wheel = The<KeypadWheel_25_3>("Wheel3");
  const float angle = Driver::Object("Disc3")->LocalAngle();
  TapNow("Wheel3");
  // This press lands while the wheel turns and is dropped: the index goes from 7 to 8 and the disc
  // by 36 degrees, a tenth of a turn.
  TapNow("Wheel3");
  Play("wait 0.5");
  EXPECT_EQ(wheel->currentIndex, 8);
  EXPECT_NEAR(AngleDelta(Driver::Object("Disc3")->LocalAngle(), angle + 36), 0, 1e-3);
  Play("tap Wheel3 \n wait 0.5 \n tap Wheel3 \n wait 0.5");
  EXPECT_EQ(wheel->currentIndex, 0);
  // Three presses were taken, through 8 and 9 to 0, and 3 times 36 is 108.
  EXPECT_NEAR(AngleDelta(Driver::Object("Disc3")->LocalAngle(), angle + 108), 0, 1e-3);
}

TEST_F(AquariumTest, ALockerWheelClosedInMidTurnRestsOnItsDigitAndTakesPressesAgain) {
  Open("25.3", "Locker");
  const float angle = Driver::Object("Disc0")->LocalAngle();
  TapNow("Wheel0");
  Play("key back \n wait 1 \n expect not shown LockerGame");
  OpenZone("Locker");
  // The turn was cut short by closing, yet the disc must show the full step and not an angle in
  // between.
  EXPECT_NEAR(AngleDelta(Driver::Object("Disc0")->LocalAngle(), angle + 36), 0, 1e-3);
  Play("tap Wheel0 \n wait 0.5");
  EXPECT_EQ(The<KeypadWheel_25_3>("Wheel0")->currentIndex, 3);
}

TEST_F(AquariumTest, TheLockerOpensInTheFrameOfThePressThatCompletesItsCode) {
  Open("25.3", "Locker");
  for (const char* name : {"Wheel1", "Wheel2", "Wheel3"}) {
    const auto wheel = The<KeypadWheel_25_3>(name);
    // The other three wheels are set by their fields, both index and done flag, which leaves the
    // first wheel alone to complete the code.
    wheel->currentIndex = wheel->finishIndex;
    wheel->done = true;
  }
  // Right but for the first wheel, which is one short: not yet open.
  Play("tap Wheel0 \n wait 0.5 \n expect shown LockerGame");
  WatchEnding();
  TapNow("Wheel0");
  // Checked with no wait after the press, so the finish may not hang on the wheel's turn.
  EXPECT_EQ(ending, Steps{"finish"});
}

TEST_F(AquariumTest, AFishButtonIsPushedAsideAndLitUntilItsReleaseAndFifteenRightPressesNeverOpenThePanel) {
  Open("25.4", "Fishes");
  const Vec3 rest = At("Rest0");
  // Press and release are separate here so that the held state can be looked at in between.
  game.Press(Driver::ScreenPointOf(At("Blue0")));
  game.Step();
  Play("expect reaction fishPress \n expect shown Blue0/Lit \n expect not shown Blue2/Lit");
  EXPECT_NEAR(Distance2D(At("Blue0"), rest + Vec3(0.25f, 0, 0)), 0, 1e-4);
  game.Release();
  game.Step();
  Play("expect reaction fishRelease \n expect not shown Blue0/Lit");
  EXPECT_NEAR(Distance2D(At("Blue0"), rest), 0, 1e-4);
  // With that one, eight blue and seven orange: the sequence's last fifteen, but not sixteen presses.
  Play("tap Blue2 Blue4 Blue0 Blue2 Blue4 Blue0 Blue2 \n tap Orange1 Orange3 Orange5 Orange1 Orange3 Orange5 Orange1");
  Play("wait 0.5 \n expect shown FishesGame");
}

TEST_F(AquariumTest, ASkipInTheMomentBeforeAWonFishPanelOpensFinishesItOnce) {
  Open("25.4", "Fishes");
  Play(
      "tap Blue0 Blue2 Blue4 Blue0 Blue2 Blue4 Blue0 Blue2 Blue4 \n tap Orange1 Orange3 Orange5 Orange1 Orange3 "
      "Orange5");
  WatchEnding();
  // Nine blue and six orange were tapped before, so this is the sixteenth press. It is made by
  // hand to let the skip fall before the panel opens.
  game.Press(Driver::ScreenPointOf(At("Orange1")));
  game.Step();
  Skip();
  Play("wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
}

TEST_F(AquariumTest, ThePortholeFishComeRoundInTheirOrderAndStartAgainFromTheFirstWhenShownAgain) {
  game.Quit();
  Play("level 25.5");
  const auto looper = The<FishLooper_25_5>("Portholes");
  std::vector<std::pair<std::string, double>> seen;
  // Listening has to begin before the loop is enabled, because the first fish comes within that
  // very call.
  ReactionController::instance->hint.Add(looper.Pointer(), [&](const std::string& id, CompletionType type) {
    if (id.starts_with("fish_") && type == CompletionType::Simulation) seen.emplace_back(id, Clock::Now());
  });
  looper->EnableLoop();
  ASSERT_EQ(seen.size(), 1u);
  // The six fish are due at 0, 0.7, 1.4, 2.1, 3.6 and 4.3 seconds, so 4.5 covers them all.
  Play("wait 4.5");
  const std::vector<std::string> order = {"fish_3", "fish_8", "fish_1", "fish_6", "fish_3", "fish_8"};
  // A round is four fish; the 1.5 is the longer pause before the first comes again.
  const std::vector<double> gaps = {0.7, 0.7, 0.7, 1.5, 0.7};
  ASSERT_GE(seen.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(seen[i].first, order[i]) << i;
    if (i > 0) {
      EXPECT_NEAR(seen[i].second - seen[i - 1].second, gaps[i - 1], 0.02) << i;
    }
  }
  // Hidden and shown after a whole round, it starts from the first fish at once.
  looper->object->SetActive(false);
  // Cleared while the portholes are hidden, so the count that follows covers the new showing
  // alone.
  seen.clear();
  looper->object->SetActive(true);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, "fish_3");
  // Shorter than the 0.7 to the second fish, so a further entry here would be one out of turn.
  Play("wait 0.5");
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
