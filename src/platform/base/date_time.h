#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and a time of day, in no particular zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Counted from 1970-01-01 00:00 in the same zone, and clamped to the years 1 to 9999.
    static DateTime FromMilliseconds(std::int64_t milliseconds);
    std::int64_t ToMilliseconds() const;

    /// "2026-03-04" or "2026/3/4", with or without "21:05" or "21:05:07" after it, and a "T" in place of the blank.
    /// None for anything else, and for a day or a time that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Whether the calendar has this day and the day has this time.
    bool IsValid() const;
    /// 0 is Sunday.
    int DayOfWeek() const;

    /// Runs of y, M, d, H, h, m, s and f stand for their part, padded to the run's length; the rest is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
