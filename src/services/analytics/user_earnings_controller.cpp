/*
 * Keeps running totals of earnings and of time played in the preferences, so that both survive a
 * restart. Earnings arrive through addNewUserEarningsEvent, go into the stored sums first and are
 * then reported with the new total. Time is driven by focus: gaining it continues or opens a
 * session, losing it stores the time spent and the moment of leaving. Those two values are written
 * together and read together, because EnterSession works out the earlier sessions from both.
 */
#include "services/analytics/user_earnings_controller.h"

#include <charconv>

#include "engine/assets/describe.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "services/analytics/currency_conversation_helper.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(UserEarningsController, Component);

namespace {

constexpr const char* kTotalKey = "USER_TOTAL_EARNINGS_PREFS_KEY";
constexpr const char* kAdsKey = "USER_ADS_EARNINGS_PREFS_KEY";
constexpr const char* kSessionsKey = "SessionsCount";
constexpr const char* kSessionStartKey = "StartSessionTimestamp";
constexpr const char* kSessionEndKey = "EndSessionTimestamp";
constexpr const char* kTimeSpentKey = "TimeSpentInApplication";
/// A longer absence starts a new session.
constexpr double kSessionGapSeconds = 30;

struct UserEarningsFloors {
  float user_floor_value;
  const char* event_name;
};
constexpr std::array<UserEarningsFloors, 6> _userEarningsFloorList = {
    {{0.05f, "ltv_0005"}, {0.1f, "ltv_0010"}, {0.5f, "ltv_0050"}, {1, "ltv_0100"}, {5, "ltv_0500"}, {10, "ltv_1000"}}};

float AddStored(const char* key, float amount) {
  Prefs::SetFloat(key, Prefs::GetFloat(key) + amount);
  Prefs::Save();
  return Prefs::GetFloat(key);
}

float TakeSincePrevious(const std::string& key) {
  const std::string previousKey = key + "_PREVIOS_SAVE";
  const float earned = Prefs::GetFloat(key) - Prefs::GetFloat(previousKey);
  Prefs::SetFloat(previousKey, Prefs::GetFloat(key));
  return earned;
}

// Each floor is reported once per installation's preferences, as its key is stored afterwards. A
// jump from 0.08 to 0.6 reports ltv_0010 and ltv_0050 in one call, ltv_0005 having been marked
// before. A total exactly on a floor does not pass it.
void ReportFloors(float total) {
  for (const auto& [value, event] : _userEarningsFloorList) {
    const std::string key = std::string("logFloorPrefsKeyPrefix_") + event;
    if (!(total > value) || Prefs::Has(key)) continue;
    if (EventLoggingController::instance) EventLoggingController::instance->LogEventForUserEarningsFloors(event);
    Prefs::SetInt(key, 1);
  }
}

double StoredTimeSpent() {
  const std::string text = Prefs::GetString(kTimeSpentKey, "0");
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text has to be a number, so "12.5s" counts as 0. The finite test is needed because
  // from_chars also accepts "inf" and "nan", which would spoil every later sum.
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(seconds)) return seconds;
  Log::Error("The preference {} holds no number of seconds; it counts as 0", kTimeSpentKey);
  return 0;
}

}  // namespace

void UserEarningsController::Describe(ClassInfo<UserEarningsController>& info) {
  info.Operation("ResetRevenueForCurrentSession", &UserEarningsController::ResetRevenueForCurrentSession);
}

void UserEarningsController::OnCreate() {
  // A second instance leaves before it subscribes; otherwise each amount would be added twice.
  if (instance) return object->Destroy();
  instance = this;
  object->KeepAcrossScenes();
  addNewUserEarningsEvent.Add(this, &UserEarningsController::AddEarnings);
  // The application gained its focus before this scene was loaded.
  OnFocus(true);
}

void UserEarningsController::OnStart() {
  if (instance == this) Run(CurrencyConversationHelper::RefreshRates());
}

void UserEarningsController::OnFocus(bool focused) {
  // Repeated reports of the same state are ignored. When focus is lost before the game quits, the
  // call from OnQuit changes nothing, and the stored end stays at the moment the player left.
  if (instance != this || std::exchange(hasFocus, focused) == focused) return;
  focused ? EnterSession() : LeaveSession();
}

// The session's revenue ends at every pause, even one shorter than the gap that starts a new
// session for the time count.
void UserEarningsController::OnPause(bool paused) {
  if (!paused) return;
  Log::Info("EFLOGS currentSessionRevenue: {}", currentSessionRevenue);
  Log::Info("EFLOGS currentSessionRevenueForAds: {}", currentSessionRevenueForAds);
  ResetRevenueForCurrentSession();
}

float UserEarningsController::getTotalUserEarningsInUsDollars() const { return Prefs::GetFloat(kTotalKey); }

float UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(int /*levelIndex*/) {
  return TakeSincePrevious(kTotalKey);
}

float UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(int /*levelIndex*/) {
  return TakeSincePrevious(kAdsKey);
}

void UserEarningsController::ResetRevenueForCurrentSession() {
  currentSessionRevenue = currentSessionRevenueForAds = 0;
}

// An ad's amount goes into both the overall and the ad sums, so the two must not be added
// together. The total is stored before the floors are checked, so the amount that crosses a floor
// reports it.
void UserEarningsController::AddEarnings(float amount, bool isAd) {
  const Ref<EventLoggingController> analytics = EventLoggingController::instance;
  const float total = AddStored(kTotalKey, amount);
  currentSessionRevenue += amount;
  if (analytics) analytics->SetUserProperty("total_rev_property", fmt::to_string(total));
  ReportFloors(total);
  if (analytics) analytics->LogEventForCurrentSessionEarnings(amount);
  if (!isAd) return;

  currentSessionRevenueForAds += amount;
  AddStored(kAdsKey, amount);
  if (analytics) analytics->LogEventForCurrentSessionEarningsForAds(amount);
}

int UserEarningsController::GetSessionsCount() const { return Prefs::GetInt(kSessionsKey, 1); }

double UserEarningsController::GetCurrentSessionTimeSpan() const {
  return SecondsBetween(currentSessionStartTime, Clock::LocalNow());
}

void UserEarningsController::EnterSession() {
  const Moment now = Clock::LocalNow();
  const std::optional<Moment> start = BinaryDateString::Load(kSessionStartKey);
  std::optional<Moment> end = BinaryDateString::Load(kSessionEndKey);
  if (!end) {
    // Placed 31 seconds back, just beyond the gap, so the test below fails and a new session
    // starts.
    end = AddSeconds(now, -kSessionGapSeconds - 1);
    BinaryDateString::Store(kSessionEndKey, *end, DateKind::Local);
  }

  // Say a session began at 10:00:00, was left at 10:05:00 with 900 seconds stored, and is resumed
  // at 10:05:20. The earlier sessions then hold 900 - 300 = 600, and the time spent reads 600 +
  // 320 = 920, so a short absence counts as played. The lower bound of 0 covers a stored total
  // smaller than the session.
  if (start && SecondsBetween(*end, now) <= kSessionGapSeconds) {
    // The stored total includes this session so far, and after a restart it is all that is known of the earlier ones.
    currentSessionStartTime = *start;
    totalTimeSpan = std::max(0.0, StoredTimeSpent() - SecondsBetween(*start, *end));
    return;
  }
  currentSessionStartTime = now;
  totalTimeSpan = start ? StoredTimeSpent() : 0;
  BinaryDateString::Store(kSessionStartKey, now, DateKind::Local);
  Prefs::Add(kSessionsKey, 1);
}

// The stored figure includes the current session, which EnterSession subtracts again if that
// session goes on.
void UserEarningsController::LeaveSession() {
  Prefs::SetString(kTimeSpentKey, fmt::to_string(GetTimeSpentInApplication()));
  BinaryDateString::Store(kSessionEndKey, Clock::LocalNow(), DateKind::Local);
}
