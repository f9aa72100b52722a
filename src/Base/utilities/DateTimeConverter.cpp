/*
 * Reads times from text with a fixed fallback, and formats the time left until a moment.
 */
#include "Base/utilities/DateTimeConverter.h"

#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace DateTimeConverter {

DateTime ToDateTime(std::string_view time) {
    return DateTime::Parse(time).value_or(DateTime::FromParts(1999, 1, 1));
}

std::string ToCountDown(DateTime pointTime) {
    const DateTime now = Calendar::Now();
    if (pointTime <= now)
        return "";
    // Part seconds are cut off, so the last one shows "00:00". With 93,784 seconds left, 26 hours
    // wrap to 2 and the result is "02:03:04".
    const int64_t seconds = (pointTime.ticks - now.ticks) / DateTime::kTicksPerSecond;
    const int64_t hours = seconds / 3600 % 24;
    const std::string clock = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours == 0 ? clock : fmt::format("{:02}:{}", hours, clock);
}

} // namespace DateTimeConverter
