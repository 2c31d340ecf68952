// The stored form of a moment: the signed decimal of its 100 ns ticks since year 1, with its kind in the top two bits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

/// Whether a Moment is as from `Clock::UtcNow()` or as from `Clock::LocalNow()`.
enum class DateKind { Utc, Local };

class BinaryDateString {
 public:
  static std::string From(Moment moment, DateKind kind);
  /// The moment in the kind it was written in; nothing when the text is not one.
  static std::optional<Moment> Parse(std::string_view text);

  static void Store(std::string_view prefsKey, Moment moment, DateKind kind);
  /// Nothing when the preference is absent, or unreadable, which is logged.
  static std::optional<Moment> Load(std::string_view prefsKey);
};

inline double SecondsBetween(Moment earlier, Moment later) {
  return std::chrono::duration<double>(later - earlier).count();
}

inline Moment AddSeconds(Moment moment, double seconds) {
  return moment + std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}
