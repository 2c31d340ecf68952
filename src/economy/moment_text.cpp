/*
 * Turns moments and countdowns into short fixed forms; both countdowns share BelowDays, which
 * drops smaller units without rounding.
 */
#include "economy/moment_text.h"

#include <fmt/format.h>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// For 3725 seconds and ":" the result is "01h:02m"; the remaining 5 seconds are lost.
std::string BelowDays(int seconds, const char* separator) {
  if (seconds >= kHour) return fmt::format("{:02}h{}{:02}m", seconds / kHour, separator, seconds % kHour / kMinute);
  return fmt::format("{:02}m{}{:02}s", seconds / kMinute, separator, seconds % kMinute);
}

}  // namespace

std::string MomentText(Moment moment) {
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss time(moment - midnight);
  return fmt::format("{:02}-{:02}-{:04}_{:02}:{:02}", unsigned(date.day()), unsigned(date.month()), int(date.year()),
                     time.hours().count(), time.minutes().count());
}

std::string FormatTimerDaysHourMinSec(int seconds) {
  if (seconds >= kDay) return fmt::format("{:02}d{:02}h", seconds / kDay, seconds % kDay / kHour);
  return BelowDays(seconds, "");
}

// There is no unit for days here, so 90000 seconds read "25h:00m", where the other countdown gives
// "01d01h".
std::string FormatWheelTimer(int seconds) { return BelowDays(seconds, ":"); }
