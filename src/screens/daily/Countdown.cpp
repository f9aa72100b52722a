/*
 * Works out how much of a stored period is left and writes it as text.
 */
#include "screens/daily/Countdown.h"

#include "platform/scene/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace Countdown {

double SecondsLeft(const std::string& storedStart, double periodSeconds) {
    const DateTime start = DateTime::Parse(storedStart).value_or(DateTime());
    return std::max(periodSeconds - Calendar::Now().SecondsSince(start), 0.0);
}

std::string HoursAndMinutes(double seconds) {
    // Cut down to whole minutes: 3725 seconds give 62, so "1H 2M".
    const auto minutes = static_cast<int64_t>(seconds / 60);
    return fmt::format("{}H {}M", minutes / 60, minutes % 60);
}

} // namespace Countdown
