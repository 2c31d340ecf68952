/*
 * Gives each test a repeatable engine with a fixed time, a fixed random seed and an emptied list
 * of faults, which must be empty again at the end.
 */
#include "support/engine_test.h"

#include "app/build_info.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"

using namespace std::chrono_literals;

EngineTest::EngineTest() : engine(folder.Path()) {
  Content::Mount(std::filesystem::path(kSourceFolder) / "tests/content");
  Content::Mount(std::filesystem::path(kSourceFolder) / "content");
  Clock::Replace(std::chrono::sys_days(2025y / 3 / 12) + 12h);
  Random::FixSeed(1);
  Faults::Take();
}

EngineTest::~EngineTest() {
  // Closing comes first, so that faults raised while the engine shuts down count too.
  engine.Close();
  EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
  folder.Write(path, text);
  Content::Rescan();
}

Ref<SceneObject> EngineTest::Make(std::string_view json, Ref<SceneObject> parent) {
  // The number gives every object a file of its own, so none overwrites an earlier one.
  const std::string path = fmt::format("made{}.json", ++made);
  WriteContent(path, json);
  return Template::Load(path).Instantiate(parent);
}

void EngineTest::Step(int count) {
  for (int i = 0; i < count; ++i) engine.Step();
}

void EngineTest::Pass(double seconds) { Step(RoundToInt(seconds * Clock::kStepsPerSecond)); }
