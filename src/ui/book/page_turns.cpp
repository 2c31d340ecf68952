/*
 * Constant tables that say, for a pair of pages, which leaf moves, by which animator trigger, and
 * how long to wait before and after. Each set has a row for every ordered pair of its different
 * pages: 3 x 2 = 6 in the short set and 5 x 4 = 20 in the desktop set. A page added to a set
 * therefore needs a row to and from each of the others. The spans handed out point at static data
 * and stay valid for the whole run.
 */
#include "ui/book/page_turns.h"

namespace {

using enum BookPage;
using enum LeafMove::Leaf;

// Between neighbours among the first three pages a leaf of their own turns; further than that, the book is leafed.
constexpr LeafMove kFirstLeafOn{Main, "TurnPage", 0.2, 0.2};
constexpr LeafMove kFirstLeafBack{Main, "TurnPageBack", 0, 0.4};
constexpr LeafMove kSecondLeafOn{Shop, "TurnPage", 0.1, 0.37};
constexpr LeafMove kSecondLeafBack{Shop, "TurnPageBack", 0.1, 0.45};
// This also serves neighbours past the third page, such as LeaderboardSteam to SettingsSteam,
// which have no leaf of their own.
constexpr LeafMove kLeafOn{Main, "TurnPage", 0, 0.35};
constexpr LeafMove kLeafBack{Shop, "TurnPageBack", 0, 0.45};

constexpr PageTurn kShortSet[] = {
    {"FromMainToShop", MAIN, SHOP, kFirstLeafOn},      {"FromShopToMain", SHOP, MAIN, kFirstLeafBack},
    {"FromShopToLevels", SHOP, LEVELS, kSecondLeafOn}, {"FromLevelsToShop", LEVELS, SHOP, kSecondLeafBack},
    {"FromMainToLevels", MAIN, LEVELS, kLeafOn},       {"FromLevelsToMain", LEVELS, MAIN, kLeafBack},
};

// The first leaf lies between main and levels here, and the second between levels and leaderboard,
// so the moves of the short set are reused with other pages.
constexpr PageTurn kDesktopSet[] = {
    {"FromMainToLevelsSteam", MAIN, LevelsSteam, kFirstLeafOn},
    {"FromLevelsToMainSteam", LevelsSteam, MAIN, kFirstLeafBack},
    {"FromLevelsToLeaderboardSteam", LevelsSteam, LeaderboardSteam, kSecondLeafOn},
    {"FromLeaderboardToLevelsSteam", LeaderboardSteam, LevelsSteam, kSecondLeafBack},
    {"FromMainToLeaderboardSteam", MAIN, LeaderboardSteam, kLeafOn},
    {"FromMainToSettingsSteam", MAIN, SettingsSteam, kLeafOn},
    {"FromMainToAchSteam", MAIN, AchievementsEpic, kLeafOn},
    {"FromLevelsToSettingsSteam", LevelsSteam, SettingsSteam, kLeafOn},
    {"FromLevelsToAchSteam", LevelsSteam, AchievementsEpic, kLeafOn},
    {"FromLeaderboardToSettingsSteam", LeaderboardSteam, SettingsSteam, kLeafOn},
    {"FromLeaderboardToAchSteam", LeaderboardSteam, AchievementsEpic, kLeafOn},
    {"FromSettingsToAchSteam", SettingsSteam, AchievementsEpic, kLeafOn},
    {"FromLeaderboardToMainSteam", LeaderboardSteam, MAIN, kLeafBack},
    {"FromSettingsToMainSteam", SettingsSteam, MAIN, kLeafBack},
    {"FromSettingsToLevelSteam", SettingsSteam, LevelsSteam, kLeafBack},
    {"FromSettingsToLeaderboardSteam", SettingsSteam, LeaderboardSteam, kLeafBack},
    {"FromAchToMainSteam", AchievementsEpic, MAIN, kLeafBack},
    {"FromAchToLevelSteam", AchievementsEpic, LevelsSteam, kLeafBack},
    {"FromAchToSettingsSteam", AchievementsEpic, SettingsSteam, kLeafBack},
    {"FromAchToLeaderboardSteam", AchievementsEpic, LeaderboardSteam, kLeafBack},
};

}  // namespace

std::span<const PageTurn> ShortSetTurns() { return kShortSet; }

std::span<const PageTurn> DesktopSetTurns() { return kDesktopSet; }

size_t PlaceInSet(BookPage page) {
  const auto number = static_cast<size_t>(page);
  // MAIN keeps index 0 in both sets. LevelsSteam is 3 and gives 3 - 3 + 1 = 1; AchievementsEpic is
  // 6 and gives 4, the last of five.
  return number < kShortSetPages ? number : number - kShortSetPages + 1;
}
