#include "platform/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/base/strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kStartOfYear1 = -62'135'596'800'000;
constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'999;

chrono::year_month_day CalendarDay(const DateTime& date) {
    return chrono::year(date.year) / date.month / date.day;
}

std::string FormatRun(const DateTime& date, char letter, size_t length) {
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
        case 'y': return padded(length <= 2 ? date.year % 100 : date.year);
        case 'M': return padded(date.month);
        case 'd': return padded(date.day);
        case 'H': return padded(date.hour);
        case 'h': return padded((date.hour + 11) % 12 + 1);
        case 'm': return padded(date.minute);
        case 's': return padded(date.second);
        case 'f': return fmt::format("{:03}0000", date.millisecond).substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

DateTime DateTime::FromMilliseconds(std::int64_t milliseconds) {
    const chrono::milliseconds sinceEpoch(std::clamp(milliseconds, kStartOfYear1, kEndOfYear9999));
    const auto days = chrono::floor<chrono::days>(sinceEpoch);
    const chrono::year_month_day date{chrono::sys_days(days)};
    const chrono::hh_mm_ss time(sinceEpoch - days);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::int64_t DateTime::ToMilliseconds() const {
    const auto midnight = chrono::sys_days(CalendarDay(*this)).time_since_epoch();
    const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return (midnight + time + chrono::milliseconds(millisecond)).count();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr size_t kDateParts = 3;
    std::string spaced(text);
    std::ranges::replace_if(
        spaced, [](char c) { return c == '-' || c == '/' || c == ':' || c == 'T'; }, ' ');
    const std::vector<std::string> parts = SplitNonEmpty(spaced, ' ');

    DateTime time;
    const std::array fields = {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    if (parts.size() < kDateParts || parts.size() > fields.size()) return std::nullopt;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> number = ParseInt(parts[i]);
        if (!number) return std::nullopt;
        *fields[i] = *number;
    }
    return time.IsValid() ? std::optional(time) : std::nullopt;
}

bool DateTime::IsValid() const {
    const bool inCalendar = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    return inCalendar && FromMilliseconds(ToMilliseconds()) == *this;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(chrono::sys_days(CalendarDay(*this))).c_encoding());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const size_t length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += FormatRun(*this, pattern[0], length);
        pattern.remove_prefix(length);
    }
    return text;
}

}  // namespace engine
