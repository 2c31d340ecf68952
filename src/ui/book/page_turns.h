// The pages of the menu's book, and how its leaves move from each to each.
#pragma once

#include <cstddef>
#include <span>

enum class BookPage { MAIN, SHOP, LEVELS, LevelsSteam, LeaderboardSteam, SettingsSteam, AchievementsEpic };

inline constexpr size_t kShortSetPages = 3, kDesktopSetPages = 5;

/// The waits are timed to the leaves' clips: the new page appears as the leaf comes down.
struct LeafMove {
  enum class Leaf { Main, Shop };

  Leaf leaf;
  const char* trigger;
  double secondsBefore, secondsAfter;
};

struct PageTurn {
  /// The name of its routine.
  const char* name;
  BookPage from, to;
  LeafMove move;
};

std::span<const PageTurn> ShortSetTurns();
std::span<const PageTurn> DesktopSetTurns();
/// The page's index in the list of its own set. The main page opens both.
size_t PlaceInSet(BookPage page);
