// The rules of the junk yard's bus window, plug board, paint mixer and gear gate that their walkthroughs do not show.
#include <deque>
#include <map>
#include <set>

#include "engine/render/renderer.h"
#include "minigames/chapters21_31/chapter28/colour_mixer.h"
#include "minigames/chapters21_31/chapter28/maze_handle.h"
#include "minigames/chapters21_31/chapter28/window_pieces.h"
#include "minigames/chapters21_31/chapter28/yellow_lines.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class YardTest : public PuzzleEndingTest {
 protected:
  static Ref<SceneObject> Object(std::string_view name) { return Driver::Object(name); }
  bool Shown(std::string_view name) { return game.Holds("shown " + std::string(name)); }
};

// The fish is due first: panes 1, 3 and 8. The sun's are 0, 5 and 7.
TEST_F(YardTest, AWrongThreeAreLetGoAndThePictureDueStaysDue) {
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

TEST_F(YardTest, ASkippedWindowShowsEveryPictureAndTakesNoMorePanes) {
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

TEST_F(YardTest, ThePlugBoardCanBeWiredFromItsStartButIsNotWiredAtIt) {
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

TEST_F(YardTest, ALeadLetGoBetweenSocketsOrOnAnotherPlugGoesBackAndALegalOneSettlesExactly) {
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

TEST_F(YardTest, ALeadIsDraggedOnlyWithinItsBoxWhichIsThreeQuartersAsLargeOnAFourThreeScreen) {
  for (const bool fourThree : {false, true}) {
    SCOPED_TRACE(fourThree);
    if (fourThree) {
      game.Quit();
      game.options.width = 1024;
      game.options.height = 768;
    }
    Open("28.2", "Wiring");
    const Vec3 centre = Driver::Object("WiringGame")->Position();
    Play("press Lead0 \n move Lead0+5,0 0.3 \n wait 0.1");
    EXPECT_NEAR(Object("Lead0")->Position().x - centre.x, 6 * (fourThree ? 0.75f : 1), 0.01);
    Play("release");
    Play("expect field Lead0 YellowLine_28_2.currentPos 2");
  }
}

// The paints: 1 red, 2 yellow, 3 blue; the tubes want 3, then 4 (red and yellow), 5 (yellow and blue), then 1.
TEST_F(YardTest, OnlyTwoDifferentPaintsMixAndTheDrainOfAnEmptyBottleDoesNothing) {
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
TEST_F(YardTest, TheMixerCannotBeClosedWhileTheBottleTurnsAndOverlappingChangesFinishOnce) {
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
TEST_F(YardTest, TheKnobChasesTheFingerAtALimitedSpeedAndSlidesAlongAWallThatStopsIt) {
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

TEST_F(YardTest, ASkipPutsTheKnobInReverseAndFinishesOnce) {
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

TEST_F(YardTest, TheGearGateHasAWayFromTheKnobToReverseWideEnoughForIt) {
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
