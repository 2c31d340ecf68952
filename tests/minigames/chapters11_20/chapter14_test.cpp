// The rules of the sea bottom's puzzles that their walkthroughs do not show.
#include <deque>
#include <map>
#include <numeric>
#include <unordered_map>

#include "minigames/chapters11_20/chapter14/board_tiles.h"
#include "minigames/chapters11_20/chapter14/shell_rows.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class SeaBottomTest : public PuzzleEndingTest {
 protected:
  static int PlaceOf(const std::string& tile) { return The<PlociceClick_14_4>(tile)->id; }
  /// Shell i of each place, the places in the order left 0, left 1, middle 0, middle 1, right 0, right 1.
  static std::array<int, 6> Shells() {
    std::array<int, 6> shells;
    for (int place = 0; place < 6; ++place) {
      const Vec3 hollow = Driver::Object(fmt::format("Hollow{}", place))->Position();
      for (int shell = 0; shell < 6; ++shell) {
        if (Distance(Driver::Object(fmt::format("Shell{}", shell))->Position(), hollow) < 0.001f)
          shells.at(place) = shell;
      }
    }
    return shells;
  }
  static float ScaleOf(const std::string& button) { return Driver::Object(button)->LocalScale().x; }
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
  EXPECT_LT(Distance(Driver::Object("Tile8")->LocalPosition(), Vec3(1.9f, 0, 0)), 0.001f);
}

/// The fewest turns of the two rings that bring shell i to place i, or -1.
int FewestTurns(const std::array<int, 6>& shells) {
  using Places = std::array<int, 6>;
  enum { kLeft0, kLeft1, kMiddle0, kMiddle1, kRight0, kRight1 };
  const auto turn = [](Places now, int side0, int side1) {
    const Places was = now;
    now[kMiddle0] = was[kMiddle1], now[kMiddle1] = was[side1], now[side1] = was[side0], now[side0] = was[kMiddle0];
    return now;
  };
  std::map<Places, int> turns{{shells, 0}};
  std::deque<Places> open{shells};
  for (; !open.empty(); open.pop_front()) {
    const Places now = open.front();
    if (std::ranges::is_sorted(now)) return turns[now];
    for (const Places next : {turn(now, kLeft0, kLeft1), turn(now, kRight0, kRight1)}) {
      if (turns.emplace(next, turns[now] + 1).second) open.push_back(next);
    }
  }
  return -1;
}

TEST_F(SeaBottomTest, TheShellsAreScrambledByTurnsAndFarFromSolved) {
  EXPECT_EQ(FewestTurns({0, 1, 2, 3, 5, 4}), -1) << "two shells swapped cannot be put right";
  Open("14.5", "Shells");
  EXPECT_GE(FewestTurns(Shells()), 6);
}

TEST_F(SeaBottomTest, OnlyAClickOnAnIdleButtonTurnsItsRing) {
  Open("14.5", "Shells");
  const auto start = Shells();
  Play("press LeftButton \n wait 0.1");
  EXPECT_FLOAT_EQ(ScaleOf("LeftButton"), 1 / 1.1f);
  // Held too long, it is no click: the button comes up and nothing turns.
  Play("wait 0.3 \n release \n wait 0.4 \n expect not reaction MinigamePieceMove");
  EXPECT_FLOAT_EQ(ScaleOf("LeftButton"), 1);
  Play("drag RightButton RightButton+1.5,0 \n wait 0.4 \n expect not reaction MinigamePieceMove");
  EXPECT_EQ(Shells(), start);
  // A second click while the first turn runs is lost.
  TapNow("LeftButton");
  TapNow("RightButton");
  Play("wait 0.5");
  const auto left = Shells();
  EXPECT_EQ(left[0], start[2]) << "middle 0 goes to left 0";
  EXPECT_EQ(left[4], start[4]) << "the right ring stands";
  // The middle pair is in both rings: what stood at middle 1 went up to middle 0, and the right turn takes it on to
  // right 0.
  Play("tap RightButton \n wait 0.4");
  EXPECT_EQ(Shells()[4], start[3]);
}

TEST_F(SeaBottomTest, ASkipShowsTheSolvedPictureInPlaceOfThePiecesInPlay) {
  const struct {
    const char *level, *zone, *inPlay, *solved;
  } puzzles[] = {{"14.4", "Hatch", "Tray/Tiles", "Tray/Whole"}, {"14.5", "Shells", "Loose", "Home"}};
  for (const auto& [level, zone, inPlay, solved] : puzzles) {
    Open(level, zone);
    Skip();
    const std::string pieces = fmt::format("Zones/{}/Closeup/Pieces/", zone);
    Play(fmt::format("wait 1 \n expect shown {}{} \n expect not shown {}{}", pieces, solved, pieces, inPlay));
  }
}

}  // namespace
