// The preferences that carry a live event from one run of the game to the next.
#pragma once

namespace LiveOpsKeys {

/// The joined table's id; it is there from joining until the prize is taken.
inline constexpr const char* kTable = "databaseKey";
inline constexpr const char* kEventName = "eventName";
/// The end of the calendar window in which the player last joined.
inline constexpr const char* kWindowEnd = "DB_liveOpsEndDate";
inline constexpr const char* kStart = "liveOpsStartDate";
inline constexpr const char* kEnd = "liveOpsEndDate";
inline constexpr const char* kFinalStart = "liveOpsFinalStartDate";
inline constexpr const char* kTestGroup = "valueABTest";
/// `kInProgress` or `kDone`.
inline constexpr const char* kWorkdayEvent = "WorkdayEvent";
inline constexpr const char* kInProgress = "inProgress";
inline constexpr const char* kDone = "done";

inline constexpr const char* kNumberToStart = "liveOpsNumberToStart";
/// The next event works out `kNumberToStart` anew.
inline constexpr const char* kRenewNumberToStart = "nextSetLiveOpsNumberToStart";
/// The `kNumberToStart` for which the player was last invited.
inline constexpr const char* kInvitedAt = "ShownLiveOpsEnteranceForLevel";
inline constexpr const char* kOptOut = "liveOpsOptOut";
/// Points that have not reached the database yet.
inline constexpr const char* kUnsentScore = "liveEventTempScore";

// For analytics.
inline constexpr const char* kGroupIndex = "live_ops_group_index";
inline constexpr const char* kStartLevel = "live_ops_start_level_index";
inline constexpr const char* kStartRevenue = "live_ops_start_total_revenue";

}  // namespace LiveOpsKeys
