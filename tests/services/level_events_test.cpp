/*
 * Plays level 3.2 with two ordered event steps added to the scene, then invokes their reactions in
 * a mixed order and collects those that led to a level event. A second case loads level 26.1 and
 * reads its loading time from the performance report.
 */
#include "engine/assets/template.h"
#include "engine/assets/value.h"
#include "platform/storage/files.h"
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
  // B comes too early, the first A counts, the second A is a repeat and the last B is now due,
  // which gives -A-B.
  for (const char* reaction : {"B", "A", "A", "B"}) {
    game.BeginGesture();
    ReactionController::instance->InvokeReaction(reaction);
    counted += game.Holds("event details_World_3_2") ? reaction : "-";
  }
  EXPECT_EQ(counted, "-A-B");
}

TEST_F(LevelSteps, ALevelThatTheTunerHasNoNumberForLoadsAsInvalid) {
  Play("level 26.1");
  EXPECT_THAT(Files::Read(game.options.dataFolder / "reports/performance.jsonl").value(),
              testing::HasSubstr(R"("loading_time","values":{"stage":1,"level":0,)"));
}

}  // namespace
