// Moments and countdowns as text.
#pragma once

#include <string>

#include "engine/core/clock.h"

/// "18-12-2026_01:05", the form in which event names and player records hold a moment.
std::string MomentText(Moment moment);

/// The two largest units of a countdown: "01d01h", "01h02m" or "02m05s".
std::string FormatTimerDaysHourMinSec(int seconds);

/// "11h:59m" or "59m:59s".
std::string FormatWheelTimer(int seconds);
