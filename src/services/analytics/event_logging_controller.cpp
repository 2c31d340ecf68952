/*
 * Turns what happens in the game into events on three channels of the platform's analytics: the
 * general event log, the social service and the attribution service. General events all pass
 * through Send, while SendSocial and LogAppsFlyerParam first ask whether their service can take
 * the event and drop it otherwise; nothing is queued here. The current level is read from
 * LevelOrder and LevelManager at the moment of the call, so an event must be logged before the
 * level changes. Totals and one-time marks live in Prefs and so carry over to later runs.
 */
#include "services/analytics/event_logging_controller.h"

#include "economy/remote/firebase_custom_controller.h"
#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_unit_id.h"

REGISTER_CLASS(EventLoggingController, Component);

namespace {

constexpr const char* kVideosWatchedKey = "rewarded_videos_watched";
constexpr const char* kHelpBoughtKey = "totalHintsSkipsBought";
constexpr std::array kVideoMilestones = {1, 3, 5, 10};
/// The social and attribution services hear of the first few levels, and then of every fifth.
constexpr int kLastEarlyLevel = 3;
constexpr int kLevelMilestone = 5;

Analytics& Sinks() { return Platform::Get().analytics; }

void Send(std::string_view name, const ReportValues& parameters = {}) { Sinks().LogEvent(name, parameters); }

// An event that comes before the social service is initialized is lost, not kept for later.
void SendSocial(std::string_view name, const ReportValues& parameters = {}) {
  if (Sinks().IsSocialInitialized()) Sinks().LogSocialEvent(name, parameters);
}

// The coin, tutorial-skip and paid-impression events are dropped while this is false. The other
// methods send without asking, so a new event has to choose.
bool ServicesAreReady() { return FirebaseCustomController::firebaseLogEnabled; }

// Counts from 0, and is 0 as well when there is no LevelOrder yet.
int StartedLevelIndex() { return LevelOrder::instance ? LevelOrder::instance->startedLevelIndex : 0; }

// Counts from 1, so an event sent without a LevelOrder reports level 1.
int StartedLevelNumber() { return StartedLevelIndex() + 1; }

// Empty while no level is loaded. LogZeroEvent then sends nothing, whereas CurrentLevelName puts a
// fixed name in its place.
std::optional<std::string> LoadedLevelName() {
  if (!LevelManager::instance || !LevelManager::instance->singleLevel) return std::nullopt;
  return LevelManager::instance->singleLevel->levelName;
}

std::string CurrentLevelName() { return LoadedLevelName().value_or("Office_"); }

std::string AppVersion() { return Platform::Get().device.VersionName(); }

// Flags travel as these two words, so another spelling would split one value into two in the
// reports.
std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// Slashes vanish, and each space or colon becomes an underscore of its own: "Office/Level 2:
// Start" turns into "OfficeLevel_2__Start". Other characters and the length are left alone.
std::string Cleaned(std::string name) {
  std::erase(name, '/');
  std::ranges::replace_if(
      name, [](char c) { return c == ' ' || c == ':'; }, '_');
  return name;
}

/// The parameters that both coin events start with, and then their own.
ReportValues WithLevel(const ReportValues& own) {
  // For a started index of 6 the location is "level_007" and level_index is 7.
  ReportValues all = {{"location", EventLoggingController::GetLevelIndexInFormat("level_", StartedLevelNumber(), "")},
                      {"level_name", CurrentLevelName()},
                      {"level_index", StartedLevelNumber()},
                      {"app_version", AppVersion()}};
  // Appended without a search for repeated names, so the event's own parameters must not reuse the
  // four above.
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

}  // namespace

void EventLoggingController::Describe(ClassInfo<EventLoggingController>& info) {
  info.Operation("LogujFirebase", &EventLoggingController::LogujFirebase)
      .Operation("LogujFirebaseParam", &EventLoggingController::LogujFirebaseParam)
      .Operation("LogAppsFlyer", &EventLoggingController::LogAppsFlyer)
      .Operation("LogFBEvent", &EventLoggingController::LogFBEvent)
      .Operation("LogMiniGameState", &EventLoggingController::LogMiniGameState)
      .Operation("LogLiveEventIconClick", &EventLoggingController::LogLiveEventIconClick);
}

std::string EventLoggingController::GetLevelIndexInFormat(const std::string& prefix, int current_level_index,
                                                          const std::string& suffix) {
  // Pads to at least three digits, so that names sort in level order up to 999: 7 with "level_"
  // and "_completed" gives "level_007_completed", while 1234 keeps its four digits.
  return fmt::format("{}{:03}{}", prefix, current_level_index, suffix);
}

void EventLoggingController::LogujFirebase(const std::string& log) {
  Log::Info("Analytics event: {}", log);
  // Only the sent name is cleaned; the log line above keeps the caller's text. Two texts that
  // differ just in a space against a colon therefore arrive as the same event.
  Send(Cleaned(log));
}

void EventLoggingController::LogujFirebaseParam(const std::string& eventName, const std::string& step) {
  // LevelIndex is the number that counts from 1, sent as text. The step is cleaned like the event
  // name.
  Send(Cleaned(eventName),
       {{"Step", Cleaned(step)}, {"Version", AppVersion()}, {"LevelIndex", std::to_string(StartedLevelNumber())}});
}

void EventLoggingController::LogAppsFlyerParam(const std::string& eventName, const TextMap& dict) {
  // Dropped while attribution is stopped. Only the event name is cleaned; keys and values go out
  // as the caller gave them.
  if (!Sinks().IsAttributionStopped()) Sinks().LogAttributionEvent(Cleaned(eventName), {dict.begin(), dict.end()});
}

void EventLoggingController::LogFBEvent(const std::string& eventName) { SendSocial(Cleaned(eventName)); }

void EventLoggingController::SetUserProperty(const std::string& propertyName, const std::string& prop_value) {
  Sinks().SetUserProperty(propertyName, prop_value);
}

void EventLoggingController::LogMiniGameState(const std::string& miniGame, const std::string& state) {
  // Both texts are sent uncleaned, so the caller decides their exact form.
  Send("minigame_progress", {{"minigame_id", miniGame}, {"minigame_state", state}});
  Log::Info("<color=white>LogMiniGameState : {} : {}</color>", miniGame, state);
}

void EventLoggingController::LogujFirebaseLevelStarted(const std::string& levelName, const std::string& levelIndex) {
  // The index arrives as text counting from 0 and is reported counting from 1: "4" becomes "5".
  // Text that does not begin with a number is read as 0 and so reported as "1".
  const std::string number = std::to_string(std::atoi(levelIndex.c_str()) + 1);
  Send("level_started", {{"levelName", levelName}, {"levelIndex", number}, {"app_version", AppVersion()}});
}

void EventLoggingController::LogujFirebaseLevelCompleted(
    const std::string& levelName, int levelIndex, int coinsbalans, int hintsbalans, int skipsbalans, float timespent,
    int hintsused, int /*skipsused*/, int skipMGUsed, bool isFistTimeCompleted, float ltv_total, float ltv_adrevenue,
    const std::string& completed_without_help, const std::string& completed_using_hints,
    const std::string& completed_using_skip, const std::string& completed_using_any_help,
    const std::string& completed_using_hint_and_skip) {
  // The level number is part of the event's name, so each level has an event of its own. Nothing
  // is added to levelIndex here, unlike in LogujFirebaseLevelStarted, so the caller passes the
  // number that is to appear.
  Send(GetLevelIndexInFormat("level_", levelIndex, "_completed"),
       {{"isFirstTimeCompleted", FlagText(isFistTimeCompleted)},
        {"level_name", levelName},
        {"hints_used", hintsused},
        {"minigame_skips_used", skipMGUsed},
        {"level_duration", timespent},
        {"hints_count", hintsbalans},
        {"skips_count", skipsbalans},
        {"coins_count", coinsbalans},
        {"app_version", AppVersion()},
        {"ltv_total", ltv_total},
        {"ltv_adrevenue", ltv_adrevenue},
        {"completed_without_help", completed_without_help},
        {"completed_using_hints", completed_using_hints},
        {"completed_using_skip", completed_using_skip},
        {"completed_using_any_help", completed_using_any_help},
        {"completed_using_hint_and_skip", completed_using_hint_and_skip}});
  // The general event above goes out for every level. Past this line come levels 1, 2, 3, 5, 10,
  // 15 and so on; 4 and 6 stop here.
  if (levelIndex > kLastEarlyLevel && levelIndex % kLevelMilestone != 0) return;
  SendSocial("fb_mobile_level_achieved", {{"level_name", levelName}, {"levelIndex", levelIndex}});
  // The number is not padded here: level 5 is "level_5_completed" for attribution but
  // "level_005_completed" in the general log.
  LogAppsFlyer(fmt::format("level_{}_completed", levelIndex));
}

void EventLoggingController::LogujFirebaseLevelDetails(const std::string& levelName, int levelIndex,
                                                       const std::string& stepName) {
  Send("level_details", {{"level_name", levelName}, {"level_index", levelIndex}, {"level_step", stepName}});
}

void EventLoggingController::LogOnboardingSkipped(const std::string& param) {
  if (ServicesAreReady()) Send("skip_tutorial", {{"step", param}});
}

void EventLoggingController::LogTutorialCompleted() { SendSocial("fb_mobile_tutorial_completion"); }

void EventLoggingController::LogAchievementCompleted(const std::string& achievementName) {
  SendSocial("fb_mobile_achievement_unlocked", {{"achievementName", achievementName}});
}

void EventLoggingController::CoinsEarned(int amount, int previous_balance, const std::string& source,
                                         const std::string& placement) {
  if (!ServicesAreReady()) return;
  // WithLevel puts the level and version in front, so only what is special to earning is listed.
  // The amount and the balance are sent as given; neither is worked out from the other.
  Send("earn_virtual_currency", WithLevel({{"virtual_currency_name", "coins"},
                                           {"source", source},
                                           {"placement", placement},
                                           {"previous_coins_balance", previous_balance},
                                           {"value", amount}}));
}

void EventLoggingController::CoinsSpent(const std::string& item, int amount, int previousbalance) {
  if (!ServicesAreReady()) return;
  Send("spend_virtual_currency",
       WithLevel({{"item_name", item}, {"value", amount}, {"previous_coins_balance", previousbalance}}));
  // Attribution takes a map of texts, so the numbers are converted and the list is written out
  // rather than built by WithLevel; it carries no location. Because it follows the readiness test,
  // a disabled general log holds this copy back as well.
  LogAppsFlyerParam("spend_virtual_currency", {{"level_name", CurrentLevelName()},
                                               {"level_index", std::to_string(StartedLevelNumber())},
                                               {"app_version", AppVersion()},
                                               {"item_name", item},
                                               {"value", std::to_string(amount)},
                                               {"previous_coins_balance", std::to_string(previousbalance)}});
}

void EventLoggingController::SpendVirtualCurrency(int skipsBought, int hintsBought) {
  // One operand is widened to 64 bits first, so the sum of two large ints cannot overflow before
  // it reaches Prefs.
  const int total = Prefs::Add(kHelpBoughtKey, std::int64_t{skipsBought} + hintsBought);
  // The property holds the running total, not this purchase: with 10 stored, 2 skips and 3 hints
  // set it to "15".
  SetUserProperty("spend_virtual_currency_property", std::to_string(total));
}

void EventLoggingController::LogZeroEvent(const std::string& zeroEventName) {
  const std::optional<std::string> level = LoadedLevelName();
  if (!level) return;
  Send(zeroEventName, {{"level_index", StartedLevelNumber()}, {"app_version", AppVersion()}, {"level_name", *level}});
}

void EventLoggingController::LogReward(const char* eventName, const AdUnitId& unit) {
  // The level counts from 0 here, so the first level is reported as 0 where WithLevel would report
  // 1. Keep the two apart when comparing events.
  Send(eventName, {{"placement", unit.remoteConfigId}, {"level", StartedLevelIndex()}});
}

void EventLoggingController::LogRewardWatched(const AdUnitId& adUnitId) {
  LogReward("rewarded_completed", adUnitId);
  // Counted in Prefs across runs, and the member then holds the new total for the milestones
  // below.
  rewarded_videos_watched = Prefs::Add(kVideosWatchedKey, 1);
  for (const int milestone : kVideoMilestones) {
    const std::string name = fmt::format("rw_watched_{:02}", milestone);
    // The total is compared before the claim, because a claim made too early would use up the
    // milestone. Testing for "at least" lets a milestone that was missed be caught up later: at a
    // total of 5 with only the first claimed, rw_watched_03 and rw_watched_05 both go out.
    if (rewarded_videos_watched < milestone || !Prefs::Claim(name, "asd")) continue;
    LogujFirebase(name);
    LogAppsFlyer(name);
  }
}

void EventLoggingController::LogRewardedVideoWatchedFirstTime(const std::string& location, int current_level_index,
                                                              int sessions_count, int total_time_spent,
                                                              int coins_balance, int hints_balance, int skips_balance) {
  // Sent on every call; that it happens only the first time is for the caller to ensure.
  Send("rw_first_time", {{"location", location},
                         {"level_index", current_level_index},
                         {"sessions_count", sessions_count},
                         {"total_time", total_time_spent},
                         {"coins", coins_balance},
                         {"hints", hints_balance},
                         {"skips", skips_balance}});
}

void EventLoggingController::LogEventWithParametersForFirebaseNeededForCampaigns(const std::string& valuemicros,
                                                                                 const std::string& currency,
                                                                                 const std::string& precision,
                                                                                 const std::string& adunitid,
                                                                                 const std::string& adapterClassName) {
  if (!ServicesAreReady()) return;
  // All five values are passed on as text, with no scaling of the amount, so valuemicros must
  // already be in the unit its name states.
  Send("paid_ad_impression", {{"valuemicros", valuemicros},
                              {"currency", currency},
                              {"precision", precision},
                              {"adunitid", adunitid},
                              {"network", adapterClassName}});
}

// The name goes out uncleaned, so it has to be in its final form already.
void EventLoggingController::LogEventForUserEarningsFloors(const std::string& eventName) { Send(eventName); }

void EventLoggingController::LogEventForCurrentSessionEarnings(float currentSessionRevenue) {
  // The currency is fixed and nothing is converted here, so the amount must already be in US
  // dollars.
  Send("ltv_total", {{"value", currentSessionRevenue}, {"currency", "USD"}});
}

void EventLoggingController::LogEventForCurrentSessionEarningsForAds(float currentSessionRevenueForAds) {
  // Under the same rule as ltv_total: the caller passes US dollars.
  Send("ltv_adrevenue", {{"value", currentSessionRevenueForAds}, {"currency", "USD"}});
}

void EventLoggingController::LogLiveEventStarted(int level_pre_entry, int group_label) {
  Send("live_event_started", {{"level_pre_entry", level_pre_entry}, {"group_label", group_label}});
}

// The group label comes first here but second in LogLiveEventStarted. Both are ints, so swapped
// arguments would compile and only show up as wrong reports.
void EventLoggingController::LogLiveEventCompleted(int group_label, int level_pre_entry, int level_post_competition,
                                                   int level_count_competition, double live_event_duration,
                                                   int minigame_skips_used, int hints_used, int skip_level_used,
                                                   double ltv_total) {
  Send("live_event_completed", {{"group_label", group_label},
                                {"level_pre_entry", level_pre_entry},
                                {"level_post_competition", level_post_competition},
                                {"level_count_competition", level_count_competition},
                                {"live_event_duration", live_event_duration},
                                {"minigame_skips_used", minigame_skips_used},
                                {"hints_used", hints_used},
                                {"skip_level_used", skip_level_used},
                                {"ltv_total", ltv_total}});
}

void EventLoggingController::LogLiveEventClaimedReward(int groupLabel, bool first_reward_claimed,
                                                       bool second_reward_claimed, bool third_reward_claimed,
                                                       bool other_rewards_claimed) {
  // Each flag is its own parameter and is sent as "True" or "False", so an unclaimed reward is
  // reported too and not left out.
  Send("live_event_clam_reward", {{"group_label", groupLabel},
                                  {"first_reward_claimed", FlagText(first_reward_claimed)},
                                  {"second_reward_claimed", FlagText(second_reward_claimed)},
                                  {"third_reward_claimed", FlagText(third_reward_claimed)},
                                  {"other_rewards_claimed", FlagText(other_rewards_claimed)}});
}

// The level comes first and the group label second, the reverse of LogLiveEventClaimedReward.
void EventLoggingController::LogLiveEventLeaderboard(int level_in_competiton, int groupLabel) {
  Send("live_event_leaderboard", {{"level_in_competiton", level_in_competiton}, {"group_label", groupLabel}});
}

// Writes the event and its values to the log only; no analytics service receives it.
void EventLoggingController::LogEvent(const std::string& eventName, const TextMap& values) {
  Log::Info("===========");
  Log::Info("eventName: {}", eventName);
  for (const auto& [key, value] : values) Log::Info("\t - {}   :    {}", key, value);
  Log::Info("===========");
}

void EventLoggingController::OnSessionStateChanged(const std::string& sessionState, int sessionId,
                                                   int sessionElapsedTime, bool sessionChanged) {
  // Only logged; the session's state is neither kept nor sent on.
  Log::Info("Session {} is {} after {} s; changed: {}", sessionId, sessionState, sessionElapsedTime, sessionChanged);
}
