#pragma once

#include <string>

/// The periods that run on the calendar, from a start kept in the preferences.
namespace Countdown {

inline constexpr double kHour = 3600; ///< Seconds.

/// 0 once the period is over. A start that cannot be read counts as long ago.
double SecondsLeft(const std::string& storedStart, double periodSeconds);

/// "15H 59M"
std::string HoursAndMinutes(double seconds);

} // namespace Countdown
