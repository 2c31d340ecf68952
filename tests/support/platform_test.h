// The fixture for tests that need preferences or the outside services: EngineTest with a Platform on a new data folder.
#pragma once

#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

/// Settings may be changed at any time: `platform.settings.failures["probe"] = true`.
class PlatformTest : public EngineTest {
 protected:
  static constexpr int kPatienceSeconds = 30;

  /// The connection is a local network on every machine.
  PlatformTest() : platform(dataFolder.Path(), "1.2.3") { platform.settings.reachability = Reachability::LocalNetwork; }
  ~PlatformTest() override { engine.Close(); }

  /// Steps until the request is done.
  template <class T>
  Request<T> Await(const Request<T>& request) {
    for (int left = kPatienceSeconds * Clock::kStepsPerSecond; left > 0 && !request.IsDone(); --left) Step();
    EXPECT_TRUE(request.IsDone());
    return request;
  }

  TempFolder dataFolder;
  Platform platform;
};
