/*
 * Turns ticks into calendar dates and back by way of `chrono` day counts. A tick value splits into
 * whole days since the first day of year 1 and a remainder that is the time of day. Adding and
 * comparing times works on the ticks alone.
 */
#include "platform/scene/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year{10'000} / 1 / 1;
constexpr int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * kTicksPerDay - 1;

chrono::year_month_day CivilDate(DateTime time) {
    return kFirstDay + chrono::days{time.ticks / kTicksPerDay};
}

} // namespace

// The parts must form a real date and time; they are checked in `Parse`, not here.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    return {(date - kFirstDay).count() * kTicksPerDay +
            ((hour * 60 + minute) * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Any digit may stand where the form has a zero.
    constexpr std::string_view kForm = "0000-00-00T00:00:00";
    // Lets through a date alone, one with hours and minutes, or the full form, and so keeps
    // `kForm[i]` in range.
    if (text.size() != 10 && text.size() != 16 && text.size() != kForm.size())
        return {};
    std::array<int, 6> parts{};
    // A separator moves on to the next part: "2026-01-31T09:00" fills 2026, 1, 31, 9 and 0, and
    // leaves the seconds at 0.
    for (size_t i = 0, part = 0; i < text.size(); ++i) {
        if (kForm[i] == '0' && text[i] >= '0' && text[i] <= '9')
            parts[part] = parts[part] * 10 + (text[i] - '0');
        else if (kForm[i] != '0' && text[i] == kForm[i])
            ++part;
        else
            return {};
    }
    const auto [year, month, day, hour, minute, second] = parts;
    if (year < 1 || !(chrono::year{year} / month / day).ok() || hour > 23 || minute > 59 ||
        second > 59)
        return {};
    return FromParts(year, month, day, hour, minute, second);
}

std::string DateTime::ToText() const {
    const auto date = CivilDate(*this);
    // A fraction of a second is dropped, not rounded.
    const int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()},
                       unsigned{date.month()}, unsigned{date.day()}, seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
}

DateTime DateTime::Date() const {
    return {ticks - ticks % kTicksPerDay};
}

int DateTime::Year() const {
    return int{CivilDate(*this).year()};
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kSpan = static_cast<double>(kLastTick);
    // Clamping before the rounding keeps a huge double from overflowing `llround`. The span is
    // about 3.2e18 ticks, so even the largest `ticks + step`, about 6.3e18, fits in 64 bits.
    const int64_t step = std::llround(std::clamp(seconds * kTicksPerSecond, -kSpan, kSpan));
    return {std::clamp<int64_t>(ticks + step, 0, kLastTick)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}
