// The fixture for tests of components on their own: an engine with an empty scene, on a replaced clock.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "engine/engine.h"
#include "playtest/temp_folder.h"

/// A fault fails the test, unless it takes it by `Faults::Take`. Besides the game's content it sees the files
/// under tests/content and those that it writes.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void WriteContent(const std::string& path, std::string_view text);
  /// Instantiates an object written in the content format.
  Ref<SceneObject> Make(std::string_view json, Ref<SceneObject> parent = {});
  void Step(int count = 1);
  void Pass(double seconds);

  TempFolder folder;
  Engine engine;

 private:
  int made = 0;
};
