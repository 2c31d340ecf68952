// The live event's calendar, and countdowns as text.
#include "economy/liveops/live_ops_calendar.h"
#include "economy/liveops/live_ops_data.h"
#include "economy/moment_text.h"
#include "support/platform_test.h"

using namespace std::chrono_literals;

using CalendarTest = PlatformTest;

namespace {

// Midnight at the start of a Monday; `kSaturday` is the midnight on which the weekend window
// begins.
constexpr Moment kMonday = std::chrono::sys_days(2026y / 12 / 14);
constexpr Moment kSaturday = kMonday + 5 * 24h;

}  // namespace

// The event name carries the start and end of its window, so comparing names checks both. A window
// includes its start and excludes its end: one second before Saturday is still in Monday's window,
// while Saturday 00:00 opens the next. The two test-mode windows checked here last ten minutes
// each.
TEST_F(CalendarTest, AWeekHasTwoWindowsAndATestHourFour) {
  const struct {
    bool testMode;
    Moment moment;
    const char* name;
  } cases[] = {
      {false, kMonday, "Cup_D_14-12-2026_00:00_19-12-2026_00:00"},
      {false, kSaturday - 1s, "Cup_D_14-12-2026_00:00_19-12-2026_00:00"},
      {false, kSaturday, "Cup_D_19-12-2026_00:00_21-12-2026_00:00"},
      {false, kMonday - 1s, "Cup_D_12-12-2026_00:00_14-12-2026_00:00"},
      {true, kMonday + 20min, "Cup_D_14-12-2026_00:20_14-12-2026_00:30"},
      {true, kMonday - 1s, "Cup_D_13-12-2026_23:50_14-12-2026_00:00"},
  };
  for (const auto& [testMode, moment, name] : cases) {
    const LiveOpsField settings{.LiveOpsName = "Cup", .devTestActive = testMode};
    EXPECT_EQ(LiveOpsCalendar(settings, moment).LiveOpsEventName(), name);
  }
}

TEST_F(CalendarTest, APlayerKeepsTheLengthOfTheGroupThatTheyWerePutIn) {
  LiveOpsField settings{.liveOpsSettings = {.testOn = true,
                                            .testWorkDayOn = true,
                                            .WorkdayEventLengthA = 3,
                                            .WorkdayEventLengthB = 5,
                                            .WorkdayEventLengthDefault = 7,
                                            .WeekendEventLengthDefault = 9}};
  // The calendar follows later changes to `settings`, as the 5h below shows, so `settings` must
  // outlive it.
  const LiveOpsCalendar monday(settings, kMonday);
  EXPECT_EQ(monday.GetEventLength(), 24h);
  EXPECT_EQ(LiveOpsCalendar(settings, kSaturday).GetEventLength(), 9h);

  // The player is put in group A, then the settings move to B. `GetEventLength` follows them to
  // 5h, but `LengthForPlayer` stays at A's 3h.
  settings.liveOpsSettings.valueWorkdayEvent = LiveOpsABTesting::Value::A;
  monday.SetValueABTest();
  settings.liveOpsSettings.valueWorkdayEvent = LiveOpsABTesting::Value::B;
  EXPECT_EQ(monday.GetEventLength(), 5h);
  EXPECT_EQ(monday.LengthForPlayer(), 3h);
  EXPECT_EQ(monday.GetValueABTest(), "A");
}

// Smaller units are cut off, not rounded: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second,
// and read "01d01h". Likewise 43170 is 11:59:30 and reads "11h:59m".
TEST(CountdownTest, ShowsTheTwoLargestUnits) {
  const std::pair<int, const char*> cases[] = {
      {90061, "01d01h"}, {86400, "01d00h"}, {86399, "23h59m"}, {3600, "01h00m"}, {59, "00m59s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTimerDaysHourMinSec(seconds), text);
  EXPECT_EQ(FormatWheelTimer(43170), "11h:59m");
  EXPECT_EQ(FormatWheelTimer(3599), "59m:59s");
}
