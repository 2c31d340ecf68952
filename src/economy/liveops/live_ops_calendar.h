// The calendar of live events, in UTC: each week has a workday window and a weekend window. In test mode an hour
// stands for two weeks.
#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"

struct LiveOpsField;

/// The calendar as it stands at one moment.
class LiveOpsCalendar {
 public:
  LiveOpsCalendar(const LiveOpsField& settings, Moment moment) : settings(settings), moment(moment) {}

  Moment GetDBEventStartTime() const { return Window().first; }
  Moment GetDBEventEndTime() const { return Window().second; }
  bool IsWorkdayEvent() const;
  /// The same on every device whose player is in that test group.
  std::string LiveOpsEventName() const;

  /// The player's test group, "A", "B" or "D": the stored one, or else the one that the settings give.
  std::string GetValueABTest() const;
  /// Stores the group that the settings give, if a test is running.
  void SetValueABTest() const;

  /// How long the event lasts for a player who joins now, by the settings alone.
  std::chrono::minutes GetEventLength() const;
  /// The same, but a stored group decides.
  std::chrono::minutes LengthForPlayer() const;

 private:
  std::pair<Moment, Moment> Window() const;
  bool IsWeekend() const;
  int MinuteOfHour() const;
  /// Nothing when no test runs on this kind of day.
  std::optional<std::string> GroupUnderTest() const;
  std::chrono::hours LengthOfGroup(const std::string& group) const;

  const LiveOpsField& settings;
  Moment moment;
};
