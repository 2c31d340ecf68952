// The fixture for tests of the whole game: the play-script driver, for what a script cannot say.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "playtest/driver.h"

/// `Play("level 1.1 \n tap Lever")` runs script lines. A failed line or a fault ends the test. Change `game.options`
/// before the launch.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { game.Quit(); }
  void Play(std::string_view lines) { game.Run(lines); }

  /// A component of the one active object with that name.
  template <class T>
  static Ref<T> The(std::string_view name) {
    return Driver::Object(name)->Get<T>();
  }

  Driver game{{}};
};
