/*
 * Turns one moment and the settings into the event's window, its name, the player's test group and
 * the length of play. Window and kind of day follow from the moment and the test mode, while the
 * group comes from the stored preference first and the settings second. Once SetValueABTest has
 * stored a group, GetValueABTest, LiveOpsEventName and, outside test mode, LengthForPlayer keep to
 * it even if the settings change.
 */
#include "economy/liveops/live_ops_calendar.h"

#include "economy/liveops/live_ops_data.h"
#include "economy/liveops/live_ops_keys.h"
#include "economy/moment_text.h"
#include "platform/storage/prefs.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::weekday;

constexpr const char* kDefaultGroup = "D";
constexpr days kWorkdays{5};
constexpr days kWeek{7};
constexpr minutes kTestLength = 2min;
/// For those in neither group while a test runs.
constexpr hours kUngroupedLength = 24h;
/// Keeps a mistyped remote value within what a moment can hold.
constexpr hours kLongestLength = days(3650);
/// The minutes of the hour at which the windows of test mode begin and end.
constexpr std::array kTestWindows{0, 20, 30, 50, 60};

// The weekday difference runs from 0 to 6, so a Monday yields itself and a Sunday goes back 6
// days. The result is the midnight at which that Monday begins.
Moment MondayBefore(Moment moment) {
  const auto day = floor<days>(moment);
  return day - (weekday(day) - std::chrono::Monday);
}

}  // namespace

bool LiveOpsCalendar::IsWeekend() const { return moment >= MondayBefore(moment) + kWorkdays; }

int LiveOpsCalendar::MinuteOfHour() const { return static_cast<int>((moment - floor<hours>(moment)) / 1min); }

std::pair<Moment, Moment> LiveOpsCalendar::Window() const {
  if (settings.devTestActive) {
    const Moment hour = floor<hours>(moment);
    // Minutes run from 0 to 59, so the search stops neither at the first bound nor past the last:
    // minute 35 gives 50 as the end and 30, the bound before it, as the start.
    const auto end = std::ranges::upper_bound(kTestWindows, MinuteOfHour());
    return {hour + minutes(*std::prev(end)), hour + minutes(*end)};
  }
  const Moment monday = MondayBefore(moment);
  if (IsWeekend()) return {monday + kWorkdays, monday + kWeek};
  return {monday, monday + kWorkdays};
}

bool LiveOpsCalendar::IsWorkdayEvent() const {
  if (!settings.devTestActive) return !IsWeekend();
  const int minute = MinuteOfHour();
  return minute <= kTestWindows[1] || (minute > kTestWindows[2] && minute <= kTestWindows[3]);
}

std::string LiveOpsCalendar::LiveOpsEventName() const {
  const auto [start, end] = Window();
  return fmt::format("{}_{}_{}_{}", settings.LiveOpsName, GetValueABTest(), MomentText(start), MomentText(end));
}

std::optional<std::string> LiveOpsCalendar::GroupUnderTest() const {
  const LiveOpsABTesting& test = settings.liveOpsSettings;
  if (!test.testOn || !(IsWeekend() ? test.testWeekendOn : test.testWorkDayOn)) return std::nullopt;
  switch (IsWeekend() ? test.valueWeekendEvent : test.valueWorkdayEvent) {
    case LiveOpsABTesting::Value::A:
      return "A";
    case LiveOpsABTesting::Value::B:
      return "B";
    default:
      return kDefaultGroup;
  }
}

std::string LiveOpsCalendar::GetValueABTest() const {
  return Prefs::GetString(LiveOpsKeys::kTestGroup, GroupUnderTest().value_or(kDefaultGroup));
}

void LiveOpsCalendar::SetValueABTest() const {
  // Without a test, a group stored earlier stays as it is.
  if (const auto group = GroupUnderTest()) Prefs::SetString(LiveOpsKeys::kTestGroup, *group);
}

hours LiveOpsCalendar::LengthOfGroup(const std::string& group) const {
  const LiveOpsABTesting& test = settings.liveOpsSettings;
  const auto today = [this](int weekend, int workday) {
    // A length from the settings is held between 0 and 87600 hours, so -5 becomes 0.
    return std::clamp(hours(IsWeekend() ? weekend : workday), 0h, kLongestLength);
  };
  if (group == "A") return today(test.WeekendEventLengthA, test.WorkdayEventLengthA);
  if (group == "B") return today(test.WeekendEventLengthB, test.WorkdayEventLengthB);
  return today(test.WeekendEventLengthDefault, test.WorkdayEventLengthDefault);
}

minutes LiveOpsCalendar::GetEventLength() const {
  if (settings.devTestActive) return kTestLength;
  const auto group = GroupUnderTest();
  // While a test runs with the value Default, the group equals "D" and the event lasts 24 hours.
  // With no test the group is empty, which does not equal "D", so the default length from the
  // settings applies.
  return group == kDefaultGroup ? kUngroupedLength : LengthOfGroup(group.value_or(kDefaultGroup));
}

minutes LiveOpsCalendar::LengthForPlayer() const {
  if (settings.devTestActive || !Prefs::Has(LiveOpsKeys::kTestGroup)) return GetEventLength();
  return LengthOfGroup(Prefs::GetString(LiveOpsKeys::kTestGroup));
}
