#include "engine/assets/template.h"
#include "engine/assets/value.h"
#include "scene/reactions/reaction_controller.h"
#include "support/game_test.h"

namespace {

using LevelSteps = GameTest;

TEST_F(LevelSteps, CountOnceAndOnlyInTheirOrder) {
  Play("level 3.2");
  const Value steps = Value::Parse(R"({"components": {"LevelEvents": {"levelEvents": [["A", "a"], ["B", "b"]]}}})");
  Template::FromValue(steps, "steps").Instantiate();
  game.Step();
  std::string counted;
  for (const char* reaction : {"B", "A", "A", "B"}) {
    game.BeginGesture();
    ReactionController::instance->InvokeReaction(reaction);
    counted += game.Holds("event details_World_3_2") ? reaction : "-";
  }
  EXPECT_EQ(counted, "-A-B");
}

}  // namespace
