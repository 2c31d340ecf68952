// The one door for analytics: it builds each event and hands it to the analytics, attribution and social services.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

class AdUnitId;

/// In a free event name, spaces and colons become "_" and slashes are dropped.
class EventLoggingController : public Component {
 public:
  using TextMap = std::map<std::string, std::string>;

  static inline Instance<EventLoggingController> instance;

  static void Describe(ClassInfo<EventLoggingController>& info);
  void OnCreate() override { instance = this; }

  /// With the number padded to three digits: ("level_", 5, "_completed") gives level_005_completed.
  static std::string GetLevelIndexInFormat(const std::string& prefix, int current_level_index,
                                           const std::string& suffix);

  // Free events.
  void LogujFirebase(const std::string& log);
  void LogujFirebaseParam(const std::string& eventName, const std::string& step);
  void LogAppsFlyer(const std::string& eventName) { LogAppsFlyerParam(eventName, {}); }
  void LogAppsFlyerParam(const std::string& eventName, const TextMap& dict);
  void LogFBEvent(const std::string& eventName);
  void SetUserProperty(const std::string& propertyName, const std::string& prop_value);

  // Levels and the tutorial.
  /// `state` is "started", "completed" or "skipped".
  void LogMiniGameState(const std::string& miniGame, const std::string& state);
  /// `levelIndex` is 0-based, in decimal.
  void LogujFirebaseLevelStarted(const std::string& levelName, const std::string& levelIndex);
  /// `levelIndex` is 1-based.
  void LogujFirebaseLevelCompleted(const std::string& levelName, int levelIndex, int coinsbalans, int hintsbalans,
                                   int skipsbalans, float timespent, int hintsused, int skipsused, int skipMGUsed,
                                   bool isFistTimeCompleted, float ltv_total, float ltv_adrevenue,
                                   const std::string& completed_without_help, const std::string& completed_using_hints,
                                   const std::string& completed_using_skip, const std::string& completed_using_any_help,
                                   const std::string& completed_using_hint_and_skip);
  void LogujFirebaseLevelDetails(const std::string& levelName, int levelIndex, const std::string& stepName);
  void LogOnboardingSkipped(const std::string& param);
  void LogTutorialCompleted();
  void LogAchievementCompleted(const std::string& achievementName);

  // The wallet.
  void CoinsEarned(int amount, int previous_balance, const std::string& source, const std::string& placement);
  void CoinsSpent(const std::string& item, int amount, int previousbalance);
  void SpendVirtualCurrency(int skipsBought, int hintsBought);
  void LogZeroEvent(const std::string& zeroEventName);

  // Ads and what they earn.
  void LogRewardLoaded(const AdUnitId& adUnitId) { LogReward("rewarded_available", adUnitId); }
  void LogRewardShown(const AdUnitId& adUnitId) { LogReward("rewarded_opt_in", adUnitId); }
  void LogRewardFailed(const AdUnitId& adUnitId) { LogReward("rewarded_failed", adUnitId); }
  void LogRewardWatched(const AdUnitId& adUnitId);
  void LogRewardedVideoWatchedFirstTime(const std::string& location, int current_level_index, int sessions_count,
                                        int total_time_spent, int coins_balance, int hints_balance, int skips_balance);
  void LogEventWithParametersForFirebaseNeededForCampaigns(const std::string& valuemicros, const std::string& currency,
                                                           const std::string& precision, const std::string& adunitid,
                                                           const std::string& adapterClassName);
  void LogEventForUserEarningsFloors(const std::string& eventName);
  void LogEventForCurrentSessionEarnings(float currentSessionRevenue);
  void LogEventForCurrentSessionEarningsForAds(float currentSessionRevenueForAds);

  // Live events.
  void LogLiveEventIconImpression() { LogujFirebase("live_event_teaser_imp"); }
  void LogLiveEventIconClick() { LogujFirebase("live_event_teaser_click"); }
  void LogLiveEventStarted(int level_pre_entry, int group_label);
  void LogLiveEventCompleted(int group_label, int level_pre_entry, int level_post_competition,
                             int level_count_competition, double live_event_duration, int minigame_skips_used,
                             int hints_used, int skip_level_used, double ltv_total);
  void LogLiveEventClaimedReward(int groupLabel, bool first_reward_claimed, bool second_reward_claimed,
                                 bool third_reward_claimed, bool other_rewards_claimed);
  void LogLiveEventLeaderboard(int level_in_competiton, int groupLabel);

  // For services that this build does not report to: at most they write to the log.
  void LogEvent(const std::string& /*eventName*/) {}
  void LogEvent(const std::string& /*eventName*/, const std::map<std::string, int>& /*values*/) {}
  void LogEvent(const std::string& eventName, const TextMap& values);
  void LogSteamEvent(const std::string& /*arg*/) {}
  void LogFlurrySteps(const std::string& /*eventName*/, const std::string& /*stepName*/) {}
  void OnSessionStateChanged(const std::string& sessionState, int sessionId, int sessionElapsedTime,
                             bool sessionChanged);

  /// How the current wheel spin was paid for: "free" or "rewarded_video".
  std::string daily_reward_free_or_video = "free";
  int rewarded_videos_watched = 0;

 private:
  void LogReward(const char* eventName, const AdUnitId& unit);
};
