// Loading levels, over and over, takes no more memory than loading each of them once.
#include <malloc.h>

#include "engine/render/window/offscreen.h"
#include "level/level_order.h"
#include "level/single_level.h"
#include "sturdiness/round.h"
#include "support/game_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// The libraries' own caches settle within this.
constexpr int64_t kSlackBytes = 256 << 10;

int64_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer brings its own allocator, so the C library's figures would not cover these
  // blocks.
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped on their own and are not part of uordblks, so both figures are needed.
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

class MemoryTest : public GameTest {
 protected:
  void ExpectNoGrowth(Offscreen* screen) {
    const int levels = IsLongRound() ? 25 : 3;
    const auto lap = [&] {
      // Each round takes the next stretch of levels: in round 2 with three levels, positions 6, 7
      // and 8. Load wraps them at the end of the order.
      for (int i = 0; i < levels; ++i) Load(RoundNumber() * levels + i, screen);
      RecordProperty(fmt::format("bytes_after_{}_loads", loads), std::to_string(BytesInUse()));
      return BytesInUse();
    };
    lap();
    // The first lap fills the caches and the second sets the mark. Four more laps follow, so with
    // three levels a leak of 22 KiB a load adds up to 264 KiB over twelve loads and goes past the
    // slack.
    const int64_t settled = lap();
    for (int laps = 0; laps < 3; ++laps) lap();
    EXPECT_LT(lap(), settled + kSlackBytes);
  }

 private:
  void Load(int position, Offscreen* screen) {
    LevelOrder& order = *LevelOrder::instance;
    const int index = position % static_cast<int>(order.finalLevels.size());
    game.BeginGesture();
    order.SpawnLevelByIndex(index, true);
    Play("until log LoadingFinished \n level " + order.finalLevels[index]->levelName);
    // Drawing brings in the memory that is only taken when a level is rendered. Without a screen
    // this is left out.
    if (screen) screen->Draw();
    ++loads;
  }

  int loads = 0;
};

TEST_F(MemoryTest, DoesNotGrowUndrawn) {
  Play("level 1.1");
  ExpectNoGrowth(nullptr);
}

TEST_F(MemoryTest, DoesNotGrowDrawn) {
  // The size has to be set before Play starts the game.
  std::tie(game.options.width, game.options.height) = IsLongRound() ? std::pair(1280, 720) : std::pair(320, 180);
  Play("level 1.1");
  Offscreen screen;
  ExpectNoGrowth(&screen);
}

}  // namespace
