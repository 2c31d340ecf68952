// The rules of the guardian's puzzles that their walkthroughs do not show.
#include "minigames/chapters21_31/chapter31/crossbow.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class GuardianTest : public PuzzleEndingTest {
 protected:
  static Ref<SceneObject> Object(std::string_view name) { return Driver::Object(name); }
};

// A bolt strikes only strictly inside the hoop, and the hit fires no exit of its own; winding again takes longer
// than a second, during which a press fires nothing and the clock hangs still.
TEST_F(GuardianTest, ABoltStrikesOnlyInsideTheHoopAndWindingAgainHoldsTheClock) {
  struct Shot {
    float x;
    bool hits;
  };
  std::vector<std::string> reactions;
  for (const Shot shot : {Shot{-11, false}, Shot{-9.7f, false}, Shot{-10.35f, true}}) {
    SCOPED_TRACE(shot.x);
    Trace::Watch({});
    reactions.clear();
    game.Quit();
    Play("level 31.1 \n tap Cover \n until shown Bolt \n tap Bolt \n drag Bar/Bolt Stand \n until shown Clock");
    const auto crossbow = The<Crossbow_31_1>("Crossbow");
    const Ref<SceneObject> clock = Object("Clock");
    Trace::Watch([&](std::string_view kind, std::string_view what) {
      if (kind == "reaction") reactions.emplace_back(what);
    });
    clock->SetPosition(Vec3(shot.x, 2, clock->Position().z));
    crossbow->MouseDown(Vec3(0));
    EXPECT_EQ(crossbow->IsFinished(), shot.hits);
    if (shot.hits) {
      Play("wait 0.1");
      EXPECT_FALSE(clock->IsActiveSelf());
      EXPECT_EQ(reactions, (std::vector<std::string>{"ShootCrossbow", "Clock caught", "Room solved"}));
      continue;
    }
    Play("wait 1.2");
    crossbow->MouseDown(Vec3(0));
    EXPECT_TRUE(crossbow->IsReloading());
    EXPECT_EQ(clock->Position().x, shot.x);
    EXPECT_EQ(reactions, std::vector<std::string>{"ShootCrossbow"});
    Play("wait 0.4");
    EXPECT_FALSE(crossbow->IsReloading());
    EXPECT_NE(clock->Position().x, shot.x);
  }
}

}  // namespace
