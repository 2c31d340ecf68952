// The rules of the giant's kitchen that its walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters11_20/chapter20/mirror.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class GiantsKitchenTest : public PuzzleEndingTest {
 protected:
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
  static void Put(std::string_view name, Vec3 world) { Driver::Object(name)->SetPosition(world); }
  /// Presses there, moves the finger by that many world units and lets go; no waits.
  void DragFrom(Vec3 from, Vec2 by) {
    game.Press(Driver::ScreenPointOf(from));
    game.Step();
    game.Move(Driver::ScreenPointOf(from + Vec3(by, 0)), 0.3);
    game.Step();
    game.Release();
    game.Step();
  }
};

TEST_F(GiantsKitchenTest, TheMirrorIsWholeOnlyWhenAtAReleaseEveryShardLiesNearerThanItsReachInThePlane) {
  Open("20.2", "Mirror");
  // Five shards near their places, at depths of their own; they stay where they were dropped.
  for (int i = 1; i < 6; ++i) {
    const std::string shard = "Shard" + std::to_string(i);
    Put(shard, At("Place" + std::to_string(i)) + Vec3(0.25f, -0.25f, -0.3f * i));
  }
  Put("Shard0", At("Place0") + Vec3(0.41f, 0, -2));
  Play("tap Shard0 \n expect reaction glassRelease \n wait 0.5");
  EXPECT_TRUE(game.Holds("shown MirrorGame"));
  EXPECT_NEAR(At("Shard1").x, At("Place1").x + 0.25f, 0.001);
  // A tap without a drag tries again, and then every shard glides exactly home, z and all, in half a second.
  Put("Shard0", At("Place0") + Vec3(0, 0.38f, -2.5f));
  Play("tap Shard0 \n wait 0.45");
  EXPECT_FALSE(game.Holds("shown MirrorGame"));
  EXPECT_GT(Distance2D(At("Shard5"), At("Place5")), 0.01);
  Play("wait 0.1");
  for (int i = 0; i < 6; ++i) {
    EXPECT_LT(glm::distance(At("Shard" + std::to_string(i)), At("Place" + std::to_string(i))), 1e-4f) << i;
  }
}

TEST_F(GiantsKitchenTest, TheShardTouchedLastIsDrawnOnTopAndNearest) {
  Open("20.2", "Mirror");
  DragFrom(At("Shard3"), {0.5f, 0});
  DragFrom(At("Shard1"), {0.5f, 0});
  const auto order = [](std::string_view shard) { return Driver::Object(shard)->Get<Sprite>()->order; };
  EXPECT_GT(order("Shard1"), order("Shard3"));
  EXPECT_LT(Driver::Object("Shard1")->LocalPosition().z, Driver::Object("Shard3")->LocalPosition().z);
  DragFrom(At("Shard3"), {-0.5f, 0});
  EXPECT_GT(order("Shard3"), order("Shard1"));
}

TEST_F(GiantsKitchenTest, TheTowelStaysInItsBoxOnAnyScreenAndEveryReleaseIsHeard) {
  for (const bool fourThree : {false, true}) {
    SCOPED_TRACE(fourThree);
    game.options.width = fourThree ? 1024 : 1280;
    game.options.height = fourThree ? 768 : 720;
    Open("20.2", "Mirror");
    const auto towel = Driver::Object("Towel");
    DragFrom(At("Towel"), {-20, 20});
    EXPECT_NEAR(towel->LocalPosition().x, -3.65f, 0.001);
    EXPECT_NEAR(towel->LocalPosition().y, -1.1f, 0.001);
    DragFrom(At("Towel"), {20, -20});
    EXPECT_NEAR(towel->LocalPosition().x, 1.2f, 0.001);
    EXPECT_NEAR(towel->LocalPosition().y, -5.8f, 0.001);
    // A press on nothing takes nothing, and its release is heard all the same.
    const Vec3 left = towel->LocalPosition();
    game.BeginGesture();
    DragFrom(Driver::Object("Frame")->Position() + Vec3(0, 4.6f * Puzzle::Fit(), 0), {2, -2});
    EXPECT_TRUE(game.Happened("reaction", "ogledaloMoveRelease"));
    EXPECT_FALSE(game.Happened("reaction", "ogledaloMovePress"));
    EXPECT_EQ(towel->LocalPosition(), left);
  }
}

}  // namespace
