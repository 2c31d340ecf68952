// The rules of the dragon's hoard's puzzles that their walkthroughs do not show.
#include <array>
#include <queue>

#include "minigames/chapters11_20/chapter17/rune_ring.h"
#include "minigames/chapters11_20/chapter17/slingshot.h"
#include "minigames/chapters11_20/chapter17/triangles.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class HoardTest : public PuzzleEndingTest {
 protected:
  static Ref<SceneObject> Ring() { return Driver::Object("RuneRing"); }
  static bool Lit(int stone) {
    return Driver::Object("RuneRing/Stone" + std::to_string(stone))->Get<ZnakoviKrugCollider_18_2>()->isSelected();
  }
  static int LitCount() {
    int lit = 0;
    for (int stone = 0; stone < 8; ++stone) lit += Lit(stone) ? 1 : 0;
    return lit;
  }
};

TEST_F(HoardTest, TheRingSettlesOnTheFirstPlaceWithinTwelveDegreesAndEndsThereExactly) {
  // 34 lies nearer 45 but first within reach of 22.5; near 0 it settles on 360 and lets the close-up go.
  for (const auto& [released, settled] : {std::pair{34.0f, 22.5f}, {5, 360}, {-8, 360}, {350, 360}, {100, 90}}) {
    SCOPED_TRACE(released);
    Open("17.2", "Ring");
    Ring()->SetAngle(released);
    Play("tap RuneRing+0,2.5 \n wait 1");
    EXPECT_NEAR(AngleDelta(Ring()->Angle(), settled), 0, 1e-4);
    EXPECT_FALSE(puzzle->isAnimationActive);
    EXPECT_TRUE(puzzle->blockingBugs.empty());
  }
}

TEST_F(HoardTest, TheButtonTogglesTheStonesUnderMatchingTilesAndIgnoresAPressWhileATileTurns) {
  Open("17.2", "Ring");
  Play("turn RuneRing+0,2.5 RuneRing 67.5 \n tap Tile0 Tile0 Tile0 Tile3");
  Play("tap Button \n expect reaction minigameClickButton \n wait 0.6");
  EXPECT_EQ(LitCount(), 4);
  // Pressed again as it stands, it puts them out.
  Play("tap Button \n wait 0.6");
  EXPECT_EQ(LitCount(), 0);
  // While a tile turns, the button is heard but slides nothing and lights nothing.
  Play("tap Button \n wait 0.6");
  TapNow("Tile1");
  TapNow("Button");
  Play("expect reaction minigameClickButton \n wait 0.6");
  EXPECT_EQ(LitCount(), 4);
}

TEST_F(HoardTest, ATileDoesNotTurnWhileADrawerSlidesNorOnADrag) {
  Open("17.2", "Ring");
  TapNow("Button");
  TapNow("Tile2");
  Play("expect not reaction minigameRotate \n ready");
  EXPECT_FALSE(puzzle->isAnimationActive);
  EXPECT_EQ(Driver::Object("Tile2")->Angle(), 0);
  Play("drag Tile2 Tile2+1.5,0 \n ready \n expect not reaction minigameRotate");
  EXPECT_EQ(Driver::Object("Tile2")->Angle(), 0);
}

TEST_F(HoardTest, APressOnTheButtonOnceTheStonesAreLitLeavesTheCloseUpFreeToClose) {
  Open("17.2", "Ring");
  Skip();
  ASSERT_EQ(LitCount(), 8);
  // Presses still come after the end; what they hold is let go at their release all the same.
  const RayHit hit{Driver::Object("Button")->Get<Collider>()};
  puzzle->Pressed(Vec3(0), hit);
  puzzle->Released(Vec3(0), true, hit);
  EXPECT_TRUE(puzzle->blockingBugs.empty());
  EXPECT_FALSE(puzzle->isAnimationActive);
  EXPECT_EQ(LitCount(), 8);
}

TEST_F(HoardTest, TheStonesCanAllBeLitFromTheStartButNotAtOnePress) {
  Open("17.2", "Ring");
  std::vector<Ref<ZnakoviKrugButton_18_2>> tiles;
  std::vector<Ref<SceneObject>> points;
  for (int k = 0; k < 4; ++k) {
    tiles.push_back(Driver::Object("Tile" + std::to_string(k))->Get<ZnakoviKrugButton_18_2>());
    points.push_back(Driver::Object("Point" + std::to_string(k)));
  }
  // For each of the sixteen places of the ring, which stone lies under each tile's point, as the button finds it.
  const float start = Ring()->Angle();
  std::array<std::array<int, 4>, 16> under{};
  for (int place = 0; place < 16; ++place) {
    Ring()->SetAngle(22.5f * place);
    for (int k = 0; k < 4; ++k) {
      under[place][k] = -1;
      for (const Ref<Collider> found :
           Physics::AllInCircle(points[k]->Position(), 0.1f, LayerMask::Of("PuzzlePiece"))) {
        if (const auto stone = found->Get<ZnakoviKrugCollider_18_2>()) {
          under[place][k] = std::stoi(stone->object->name.substr(5));
          break;
        }
      }
    }
  }
  std::array<int, 8> runeOf{};
  for (int stone = 0; stone < 8; ++stone) {
    runeOf[stone] = Driver::Object("RuneRing/Stone" + std::to_string(stone))->Get<ZnakoviKrugCollider_18_2>()->ID;
  }
  // A breadth-first search over the ring's place, the tiles' runes and the lit stones, counting presses.
  struct State {
    int place, tiles, lit;
  };
  const auto key = [](State s) { return (s.place * 256 + s.tiles) * 256 + s.lit; };
  std::vector<int> presses(16 * 256 * 256, -1);
  std::deque<State> open;
  const State first{static_cast<int>(std::lround(start / 22.5f)) % 16, 0, 0};
  presses[key(first)] = 0;
  open.push_back(first);
  int fewest = -1;
  while (!open.empty() && fewest < 0) {
    const State s = open.front();
    open.pop_front();
    const int count = presses[key(s)];
    const auto visit = [&](State next, int cost) {
      if (presses[key(next)] >= 0) return;
      presses[key(next)] = count + cost;
      if (next.lit == 255) fewest = count + cost;
      cost ? open.push_back(next) : open.push_front(next);
    };
    for (int place = 0; place < 16; ++place) visit({place, s.tiles, s.lit}, 0);
    for (int k = 0; k < 4; ++k) {
      const int step = (s.tiles >> (2 * k) & 3) + 1;
      visit({s.place, (s.tiles & ~(3 << (2 * k))) | (step % 4) << (2 * k), s.lit}, 0);
    }
    int lit = s.lit;
    for (int k = 0; k < 4; ++k) {
      const int stone = under[s.place][k];
      if (stone >= 0 && tiles[k]->Runes()[s.tiles >> (2 * k) & 3] == runeOf[stone]) lit ^= 1 << stone;
    }
    visit({s.place, s.tiles, lit}, 1);
  }
  EXPECT_GE(fewest, 2);
}

TEST_F(HoardTest, ATriangleTakesTheWayItsNewPlacePointsAndOnlyAClickPicksOrTrades) {
  Open("17.3", "Seal");
  const auto piece = [](int i) { return Driver::Object("Tri" + std::to_string(i))->Get<TrianglesPiece_18_3>(); };
  // Tri2 stands upright at the top, Tri0 upside down: traded, each turns over.
  const Vec3 top = piece(2)->object->Position(), low = piece(0)->object->Position();
  Play("tap Tri2 Tri0");
  EXPECT_EQ(piece(0)->object->Position(), top);
  EXPECT_EQ(piece(2)->object->Position(), low);
  EXPECT_EQ(piece(0)->object->Angle(), 0);
  EXPECT_TRUE(piece(2)->flipped);
  // Two upright ones trade without turning.
  Play("tap Tri6 Tri8");
  EXPECT_EQ(piece(6)->object->Angle(), 0);
  EXPECT_EQ(piece(8)->object->Angle(), 0);
  EXPECT_EQ(piece(6)->currentPos, 3);
  // A second tap puts a pick down; a tap beside the picture and a drag keep it; a drag fires nothing.
  Play("tap Tri5 \n tap Tri5 \n tap Tri4");
  EXPECT_EQ(piece(4)->object->LocalScale().x, 1.15f);
  Play("tap 0,-4.6 \n expect reaction TriangleClicked \n drag Tri7 Tri8 \n expect not reaction TriangleClicked");
  EXPECT_EQ(piece(7)->currentPos, 6);
  EXPECT_EQ(piece(5)->object->LocalScale().x, 1);
  Play("tap Tri8");
  EXPECT_EQ(piece(8)->currentPos, 2);
  EXPECT_EQ(piece(4)->currentPos, 4);
  EXPECT_EQ(piece(4)->object->LocalScale().x, 1);
}

class SlingshotTest : public HoardTest {
 protected:
  void SetUp() override {
    HoardTest::SetUp();
    Play("level 17.4 \n tap Cover \n until shown Pebble \n tap Pebble \n tap Slingshot \n ready");
    Play("drag Bar/Pebble Pouch \n until shown Aim");
    sling = Driver::Object("Pracka")->Get<DragonLairPracka_17_4>();
    aim = Driver::Object("Aim");
  }
  Ref<SceneObject> Aim() const { return aim; }

  Ref<DragonLairPracka_17_4> sling;
  Ref<SceneObject> aim;
};

TEST_F(SlingshotTest, AMissReloadsAndRefusesShotsUntilThenEvenWhenTheCloseUpClosesMeanwhile) {
  Aim()->SetLocalPosition({1, 3, 0});
  Play("tap Pracka \n expect reaction prackaFire \n wait 0.5 \n tap Pracka \n expect not reaction prackaFire");
  EXPECT_TRUE(sling->IsReloading());
  Play("wait 1.5");
  Aim()->SetLocalPosition({1, 3, 0});
  Play("tap Pracka \n expect reaction prackaFire");
  // Closed while it reloads and with the stone in flight, it is ready again when it opens, and no stone hangs about.
  Play("wait 0.25");
  ASSERT_TRUE(game.Holds("shown Shot"));
  Play("key back \n wait 1 \n tap Slingshot \n ready");
  EXPECT_FALSE(game.Holds("shown Shot"));
  EXPECT_FALSE(sling->IsReloading());
  Play("tap Pracka \n expect reaction prackaLoad \n expect reaction prackaFire");
}

TEST_F(SlingshotTest, DisarmedTheAimStandsHiddenAndArmedAgainItGoesOnItsWay) {
  Play("wait 0.5");
  sling->Deselected();
  const Vec3 stopped = Aim()->LocalPosition();
  Play("wait 0.5");
  EXPECT_FALSE(game.Holds("shown Aim"));
  EXPECT_EQ(Aim()->LocalPosition(), stopped);
  sling->Selected();
  Play("wait 0.5");
  EXPECT_TRUE(game.Holds("shown Aim"));
  EXPECT_NE(Aim()->LocalPosition(), stopped);
  // Its first target lies left of the band, and the aim heads for it.
  EXPECT_LT(Aim()->LocalPosition().x, stopped.x);
}

}  // namespace
