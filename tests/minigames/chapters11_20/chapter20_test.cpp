// The rules of the giant's kitchen that its walkthroughs do not show.
#include <deque>
#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "minigames/chapters11_20/chapter20/clock.h"
#include "minigames/chapters11_20/chapter20/lasers.h"
#include "minigames/chapters11_20/chapter20/mirror.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/puzzle_ending_test.h"

namespace {

// Plays chapter 20's puzzles by scripted taps and drags, then reads the scene objects to check
// rules of the mirror, the towel, the octagon board and the clock. Positions are often set or read
// directly, so a test can reach a boundary that a script would hit only by luck. The octagon tests
// share a fixture that opens their board asleep; two of them wake it before turning anything. The
// last octagon test plays no turns: it copies the layout into plain data and searches that. Waits
// are chosen against the lengths of glides and turns, so changing an animation's timing can break
// a check here.
class GiantsKitchenTest : public PuzzleEndingTest {
 protected:
  static void Put(std::string_view name, Vec3 world) { Driver::Object(name)->SetPosition(world); }
};

TEST_F(GiantsKitchenTest, TheMirrorIsWholeOnlyWhenAtAReleaseEveryShardLiesNearerThanItsReachInThePlane) {
  Open("20.2", "Mirror");
  // Five shards near their places, at depths of their own; they stay where they were dropped.
  for (int i = 1; i < 6; ++i) {
    const std::string shard = "Shard" + std::to_string(i);
    // This is about 0.35 off in the plane, near enough to count, while the depths run from -0.3 to
    // -1.5.
    Put(shard, At("Place" + std::to_string(i)) + Vec3(0.25f, -0.25f, -0.3f * i));
  }
  // Together with the 0.38 used further down, this brackets the reach: 0.41 is too far, 0.38 is
  // near enough.
  Put("Shard0", At("Place0") + Vec3(0.41f, 0, -2));
  Play("tap Shard0 \n expect reaction glassRelease \n wait 0.5");
  EXPECT_TRUE(game.Holds("shown MirrorGame"));
  // A failed release must not pull the near shards home.
  EXPECT_NEAR(At("Shard1").x, At("Place1").x + 0.25f, 0.001);
  // A tap without a drag tries again, and then every shard glides exactly home, z and all, in half a second.
  Put("Shard0", At("Place0") + Vec3(0, 0.38f, -2.5f));
  // At 0.45 s the game is already hidden although the shards are still gliding; the further 0.1 s
  // takes them past the half second.
  Play("tap Shard0 \n wait 0.45");
  EXPECT_FALSE(game.Holds("shown MirrorGame"));
  EXPECT_GT(Distance2D(At("Shard5"), At("Place5")), 0.01);
  Play("wait 0.1");
  for (int i = 0; i < 6; ++i) {
    // Distance in three dimensions, so a shard left at its old depth fails here.
    EXPECT_LT(glm::distance(At("Shard" + std::to_string(i)), At("Place" + std::to_string(i))), 1e-4f) << i;
  }
}

TEST_F(GiantsKitchenTest, TheShardTouchedLastIsDrawnOnTopAndNearest) {
  Open("20.2", "Mirror");
  DragFrom(At("Shard3"), {0.5f, 0});
  DragFrom(At("Shard1"), {0.5f, 0});
  const auto order = [](std::string_view shard) { return Driver::Object(shard)->Get<Sprite>()->order; };
  const auto depth = [](std::string_view shard) { return Driver::Object(shard)->LocalPosition().z; };
  // From order 5 and the table's own plane up, a hundredth nearer for each.
  EXPECT_EQ(order("Shard3"), 5);
  EXPECT_EQ(order("Shard1"), 6);
  EXPECT_FLOAT_EQ(depth("Shard3"), 0);
  EXPECT_FLOAT_EQ(depth("Shard1"), -0.01f);
  // Shard3 was under Shard1; touching it again must lift it, so the order follows the latest touch
  // and not the shard's number.
  DragFrom(At("Shard3"), {-0.5f, 0});
  EXPECT_GT(order("Shard3"), order("Shard1"));
}

TEST_F(GiantsKitchenTest, TheTowelStaysInItsBoxOnAnyScreenAndEveryReleaseIsHeard) {
  OnBothScreens([&](float) {
    Open("20.2", "Mirror");
    const auto towel = Driver::Object("Towel");
    // Far more than the box allows on both axes, so one drag tests two limits at once, the left
    // and the top; the drag back tests the other two.
    DragFrom(At("Towel"), {-20, 20});
    EXPECT_NEAR(towel->LocalPosition().x, -3.65f, 0.001);
    EXPECT_NEAR(towel->LocalPosition().y, -1.1f, 0.001);
    DragFrom(At("Towel"), {20, -20});
    EXPECT_NEAR(towel->LocalPosition().x, 1.2f, 0.001);
    EXPECT_NEAR(towel->LocalPosition().y, -5.8f, 0.001);
    // A press on nothing takes nothing, and its release is heard all the same.
    const Vec3 left = towel->LocalPosition();
    game.BeginGesture();
    // The offset is scaled by the puzzle's fit, so the press lands on the same spot of the frame
    // on either screen.
    DragFrom(Driver::Object("Frame")->Position() + Vec3(0, 4.6f * Puzzle::Fit(), 0), {2, -2});
    EXPECT_TRUE(game.Happened("reaction", "ogledaloMoveRelease"));
    EXPECT_FALSE(game.Happened("reaction", "ogledaloMovePress"));
    EXPECT_EQ(towel->LocalPosition(), left);
  });
}

class OctagonsTest : public GiantsKitchenTest {
 protected:
  void SetUp() override {
    GiantsKitchenTest::SetUp();
    Open("20.4", "Octagons");
  }
  // Drops the depth, so that beam ends and octagons are compared in the plane.
  static Vec2 Of(Ref<SceneObject> object) { return object->Position(); }
};

TEST_F(OctagonsTest, TheBoardTakesNoTapUntilItIsWokenAndThenNoneDuringATurn) {
  const Vec3 start = At("Emblem0");
  // Press and release are sent apart, with a step between, because the pressed look can be seen
  // only while the finger is down.
  game.Press(game.Aim("Octagon1"));
  game.Step();
  EXPECT_FALSE(game.Holds("shown Octagon1/Pressed"));
  game.Release();
  Play("wait 0.3 \n expect not reaction KugliceRotate");
  EXPECT_EQ(At("Emblem0"), start);

  // Despite its name, this call is what wakes the board: the same press is taken after it.
  The<OctagonMinigame_20_4>("OctagonsGame")->SetCompleted();
  game.Press(game.Aim("Octagon1"));
  game.Step();
  EXPECT_TRUE(game.Holds("shown Octagon1/Pressed"));
  game.Release();
  game.Step();
  EXPECT_FALSE(game.Holds("shown Octagon1/Pressed"));
  // A second tap within the turn's 0.18 s starts nothing more.
  game.BeginGesture();
  game.Press(game.Aim("Octagon1"));
  game.Step();
  game.Release();
  game.Step();
  EXPECT_FALSE(game.Holds("shown Octagon1/Pressed"));
  // Long enough for two turns of 0.18 s, so a tap that was merely queued would show up too.
  Play("wait 0.4");
  EXPECT_FALSE(game.Happened("reaction", "KugliceRotate"));
}

TEST_F(OctagonsTest, ATurnPassesTheThreeEmblemsOnAndThreeTurnsBringThemBack) {
  The<OctagonMinigame_20_4>("OctagonsGame")->SetCompleted();
  const auto octagon = The<OctagonClick_20_4>("Octagon2");
  std::vector<Vec3> places;
  for (const Ref<SceneObject> place : octagon->rotateGroupPos) places.push_back(place->Position());
  // Finds an emblem by where it lies now, so the same place can be asked about before and after a
  // turn.
  const auto emblemAt = [](Vec3 place) {
    for (const Ref<Amblem_20_4> emblem : Scene::FindAll<Amblem_20_4>()) {
      if (Distance2D(emblem->object->Position(), place) < 0.01f) return emblem->object->name;
    }
    return std::string();
  };
  std::vector<std::string> before;
  for (const Vec3 place : places) before.push_back(emblemAt(place));
  Play("tap Octagon2 \n ready");
  // The emblem of place 0 goes to 1, that of 1 to 2, and that of 2 wraps round to 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(emblemAt(places[(i + 1) % 3]), before[i]);
  // No beam shows on an emblem that moved, unless it now ends on an octagon.
  for (const std::string& name : before) {
    for (const Amblem_20_4::Laser& laser : The<Amblem_20_4>(name)->allLasers) {
      const auto near = Physics::AllInCircle(Of(laser.triggerPoint), 0.3f, LayerMask::All());
      const bool onOctagon =
          std::ranges::any_of(near, [](Ref<Collider> hit) { return static_cast<bool>(hit->Get<OctagonClick_20_4>()); });
      EXPECT_EQ(laser.zrak->IsActive(), onOctagon) << name;
    }
  }
  Play("tap Octagon2 \n ready \n tap Octagon2 \n ready");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(emblemAt(places[i]), before[i]);
}

/// The board as content lays it out, solved by a search over the turns of its octagons.
TEST_F(OctagonsTest, TheBoardStartsUnsolvedWithItsBeamsAsTheyLieAndCanBeSolvedByTurns) {
  std::vector<Vec2> places;
  // Numbers a point on first sight and gives the same number for a point within 0.01 of it, so
  // octagons that share a place agree on its index.
  const auto placeOf = [&](Vec2 point) {
    for (int i = 0; i < std::ssize(places); ++i) {
      if (glm::distance(places[i], point) < 0.01f) return i;
    }
    places.push_back(point);
    return static_cast<int>(places.size()) - 1;
  };
  struct Octagon {
    Vec2 centre;
    float reach;
    std::array<int, 3> cycle;
  };
  std::vector<Octagon> octagons;
  for (const Ref<OctagonClick_20_4> octagon : Scene::FindAll<OctagonClick_20_4>()) {
    Octagon read{Of(octagon->object), octagon->Get<CircleCollider>()->radius, {}};
    for (int i = 0; i < 3; ++i) read.cycle[i] = placeOf(Of(octagon->rotateGroupPos[i]));
    octagons.push_back(read);
  }
  const auto emblems = Scene::FindAll<Amblem_20_4>();
  // Emblems move without turning, so a beam's end keeps its offset from the emblem wherever that
  // is put. It is lit when a circle of the emblem's range round that end overlaps an octagon.
  const auto lit = [&](Ref<Amblem_20_4> emblem, int laser, Vec2 at) {
    const Vec2 end = at + Of(emblem->allLasers[laser].triggerPoint) - Of(emblem->object);
    return std::ranges::any_of(
        octagons, [&](const Octagon& o) { return glm::distance(end, o.centre) < o.reach + emblem->range; });
  };
  using Board = std::vector<int>;  // the emblem on each place
  Board start(places.size(), -1);
  for (int e = 0; e < std::ssize(emblems); ++e) {
    start[placeOf(Of(emblems[e]->object))] = e;
    for (int l = 0; l < std::ssize(emblems[e]->allLasers); ++l) {
      EXPECT_EQ(emblems[e]->allLasers[l].zrak->IsActiveSelf(), lit(emblems[e], l, Of(emblems[e]->object)))
          << emblems[e]->object->name << " beam " << l;
    }
  }
  ASSERT_EQ(places.size(), emblems.size()) << "every place holds one emblem";
  const auto solved = [&](const Board& board) {
    for (int p = 0; p < std::ssize(board); ++p) {
      for (int l = 0; l < std::ssize(emblems[board[p]]->allLasers); ++l) {
        if (!lit(emblems[board[p]], l, places[p])) return false;
      }
    }
    return true;
  };
  EXPECT_FALSE(solved(start));
  // Serves both as the set of boards already seen and as the number of taps that reached them.
  std::map<Board, int> taps{{start, 0}};
  std::deque<Board> open{start};
  int fewest = -1;
  // Boards leave the queue in order of taps, so the first solved one gives the smallest count. If
  // the queue runs dry, fewest stays -1 and the last check fails, which covers an unsolvable
  // board.
  while (!open.empty() && fewest < 0) {
    const Board board = open.front();
    open.pop_front();
    if (solved(board)) fewest = taps[board];
    for (const Octagon& octagon : octagons) {
      Board next = board;
      // Must pass emblems on in the same direction as the real octagon, or the search solves a
      // different puzzle.
      for (int i = 0; i < 3; ++i) next[octagon.cycle[(i + 1) % 3]] = board[octagon.cycle[i]];
      if (taps.emplace(next, taps[board] + 1).second) open.push_back(next);
    }
  }
  EXPECT_GE(fewest, 5) << "a real puzzle takes some taps";
}

TEST_F(GiantsKitchenTest, TheClockStepsThroughItsAnglesTheShorterWayAndStartsAgain) {
  game.Quit();
  Play("level 20.5");
  const auto clock = The<KazaljkeAnimation_20_5>("Clock");
  // The lists differ in length on purpose of the check below: the state is back at 0 after three
  // steps, so it wraps with the big hand's list and not with the small hand's four.
  clock->velikaKazaljkaAngles = {90, 0, 300};
  clock->malaKazaljkaAngles = {10, 20, 30, 40};
  const auto big = Driver::Object("Clock/Big");
  game.BeginGesture();
  clock->SetKazaljkeActive();
  Play("wait 0.55");
  EXPECT_NEAR(big->Angle(), 90, 0.01);
  EXPECT_NEAR(Driver::Object("Clock/Small")->Angle(), 10, 0.01);
  // Each step is a turn of 0.5 s and a pause of 0.3 s. From 0 to 300 the hand goes back by 60, not on by 300: half
  // way it stands at 330.
  Play("wait 1.3");
  // Now 1.85 s in: the third turn runs from 1.6 to 2.1 s, so this is its middle. The hand covers
  // 60 degrees in 0.5 s, so the tolerance of 6 allows about 0.05 s of frame timing.
  EXPECT_NEAR(big->Angle(), 330, 6);
  Play("wait 0.4");
  EXPECT_NEAR(big->Angle(), 300, 0.01);
  EXPECT_EQ(clock->currentState, 0);
  Play("wait 0.7");
  EXPECT_NEAR(big->Angle(), 90, 0.01);
  // The fourth step, from 2.4 to 2.9 s, used entry 0 again; the state already names the entry to
  // come.
  EXPECT_EQ(clock->currentState, 1);
}

}  // namespace
