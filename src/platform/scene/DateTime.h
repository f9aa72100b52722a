#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A local date and time between the years 1 and 9999. The default is the earliest.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0; ///< 100 ns steps since 1 January of year 1.

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
    /// Reads "2026-01-31T09:00:00"; the seconds or the whole time may be left off.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-01-31T09:00:00", whatever the locale.
    std::string ToText() const;

    /// Midnight at the start of its day.
    DateTime Date() const;
    int Year() const;
    /// Stops at the ends of the range.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};
