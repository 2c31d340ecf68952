// The rules of the sea bottom's puzzles that their walkthroughs do not show.
#include <deque>
#include <numeric>
#include <unordered_map>

#include "minigames/chapters11_20/chapter14/board_tiles.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class SeaBottomTest : public PuzzleEndingTest {
 protected:
  static int PlaceOf(const std::string& tile) { return The<PlociceClick_14_4>(tile)->id; }
};

/// The fewest slides that bring every tile of a three by three board home, or -1. `board[place]` is the tile on that
/// place, 8 the free one, and tile i belongs on place i.
int FewestSlides(const std::array<int, 9>& board) {
  using Board = std::array<int, 9>;
  const auto key = [](const Board& each) {
    return std::accumulate(each.rbegin(), each.rend(), 0, [](int k, int tile) { return k * 9 + tile; });
  };
  Board home;
  std::iota(home.begin(), home.end(), 0);
  std::unordered_map<int, int> slides{{key(board), 0}};
  std::deque<Board> open{board};
  while (!open.empty()) {
    const Board now = open.front();
    open.pop_front();
    const int sofar = slides.at(key(now));
    if (now == home) return sofar;
    const int free = static_cast<int>(std::ranges::find(now, 8) - now.begin());
    for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int x = free % 3 + dx, y = free / 3 + dy;
      if (x < 0 || x > 2 || y < 0 || y > 2) continue;
      Board next = now;
      std::swap(next[free], next[y * 3 + x]);
      if (slides.emplace(key(next), sofar + 1).second) open.push_back(next);
    }
  }
  return -1;
}

TEST_F(SeaBottomTest, TheHatchIsDealtSolvableAndFarFromSolved) {
  EXPECT_EQ(FewestSlides({1, 0, 2, 3, 4, 5, 6, 7, 8}), -1) << "one swap of two tiles is the half that cannot be solved";
  Open("14.4", "Hatch");
  std::array<int, 9> board;
  for (int tile = 0; tile < 9; ++tile) {
    const auto piece = The<PlociceClick_14_4>(fmt::format("Tile{}", tile));
    ASSERT_EQ(piece->finalID, tile);
    board.at(piece->id) = tile;
  }
  EXPECT_GE(FewestSlides(board), 12);
}

TEST_F(SeaBottomTest, OnlyATapOnATileBesideTheFreePlaceSlidesIt) {
  Open("14.4", "Hatch");
  // The free place is in the bottom right corner: Tile3 is above it, Tile1 to its left, Tile7 on the diagonal and
  // Tile4 two places off.
  for (const char* tap : {"tap Tile8", "tap Tile7", "tap Tile4", "drag Tile3 Tile3+0,-0.4"}) {
    Play(fmt::format("{} \n wait 0.2 \n expect not reaction MovePiece", tap));
    EXPECT_EQ(PlaceOf("Tile8"), 8) << tap;
  }
  // A tap while a tile slides is lost.
  TapNow("Tile3");
  TapNow("Tile1");
  Play("wait 0.3");
  EXPECT_EQ(PlaceOf("Tile3"), 8);
  EXPECT_EQ(PlaceOf("Tile1"), 7);
  EXPECT_EQ(PlaceOf("Tile8"), 5);
  EXPECT_LT(Distance(Driver::Object("Tile8")->LocalPosition(), Vec3(1.8f, 0, 0)), 0.001f);
}

TEST_F(SeaBottomTest, ASkippedHatchShowsTheWholeTurtleInPlaceOfItsTiles) {
  Open("14.4", "Hatch");
  Skip();
  Play(
      "wait 1 \n expect shown Zones/Hatch/Closeup/Pieces/Tray/Whole \n expect not shown "
      "Zones/Hatch/Closeup/Pieces/Tray/Tiles");
}

}  // namespace
