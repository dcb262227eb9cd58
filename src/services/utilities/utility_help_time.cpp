/*
 * Splits a count of seconds into day, hour, minute and second text, and reads period, date and
 * time text. The writers share Duration and differ in which zero parts they drop and whether they
 * pad. The date readers build on OnDay, which reports bad text as an empty optional;
 * ConvertDateTime turns that into a logged error and a fallback.
 */
#include "services/utilities/utility_help.h"

#include <array>
#include <optional>

#include "platform/base/strings.h"
#include "platform/os/clocks.h"

using namespace engine;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Each part is what the larger units leave over: 93784 splits into 1 day, 2 hours, 3 minutes and 4
// seconds. Division truncates, so a negative total gives parts that are zero or negative.
struct Duration {
    explicit Duration(int total)
        : days(total / kDay), hours(total % kDay / kHour), minutes(total % kHour / kMinute), seconds(total % kMinute) {}

    int days;
    int hours;
    int minutes;
    int seconds;
};

std::string Figure(int value, std::string_view unit, bool isShown = true) {
    return isShown ? Format("{0}{1}", value, unit) : "";
}

std::string PaddedFigure(int value, std::string_view unit, bool isShown = true) {
    return isShown ? Format("{0:00}{1}", value, unit) : "";
}

// Exactly three parts are required, so 12:30 fails for want of seconds. Ranges are not checked
// here; OnDay leaves them to DateTime.
std::optional<std::array<int, 3>> ReadThreeNumbers(std::string_view text, char separator) {
    const std::vector<std::string> parts = Split(text, separator);
    std::array<int, 3> numbers{};
    if (parts.size() != numbers.size()) return std::nullopt;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = ParseInt(parts[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

std::optional<DateTime> OnDay(std::array<int, 3> date, std::string_view TimeStr) {
    const auto time = ReadThreeNumbers(TimeStr, ':');
    if (!time) return std::nullopt;
    const DateTime result{date[0], date[1], date[2], (*time)[0], (*time)[1], (*time)[2]};
    return result.IsValid() ? std::optional(result) : std::nullopt;
}

int UnitSeconds(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'd': return kDay;
        case 'h': return kHour;
        case 'm': return kMinute;
        default: return 1;
    }
}

}  // namespace

std::string UtilityHelp::GetDetailTimeSringWithDHMS_colon(int seconds, bool needTimeWord) {
    const Duration time(seconds);
    const auto unit = [needTimeWord](std::string_view letter) { return needTimeWord ? letter : ":"; };
    // Without letters the place tells the unit, so hours cannot be left out after days.
    const bool hasHours = time.hours != 0 || (time.days != 0 && !needTimeWord);
    // 93784 gives 1d02h03m04s with letters and 1:02:03:04 without.
    return Figure(time.days, unit("d"), time.days != 0) + PaddedFigure(time.hours, unit("h"), hasHours) +
           PaddedFigure(time.minutes, unit("m")) + PaddedFigure(time.seconds, needTimeWord ? "s" : "");
}

std::string UtilityHelp::GetDetailTimeSringWithDHMS(int seconds) {
    const Duration time(seconds);
    // Minutes and seconds stay even at zero: 86400 gives 1d0m0s.
    return Figure(time.days, "d", time.days != 0) + Figure(time.hours, "h", time.hours != 0) +
           Figure(time.minutes, "m") + Figure(time.seconds, "s");
}

std::string UtilityHelp::GetDetailTimeSringWithChineseDHMS(int seconds) {
    const Duration time(seconds);
    // Zero parts are dropped wherever they stand: 3605 gives 1h5s, and 0 gives an empty string.
    return Figure(time.days, "d", time.days != 0) + Figure(time.hours, "h", time.hours != 0) +
           Figure(time.minutes, "m", time.minutes > 0) + Figure(time.seconds, "s", time.seconds > 0);
}

std::string UtilityHelp::GetDetailTimeSringWithHMS(int seconds, bool needTimeWord) {
    const Duration time(seconds);
    const auto unit = [needTimeWord](std::string_view letter) { return needTimeWord ? letter : ""; };
    // At most two units are written and the rest is cut, not rounded: 3659 gives 1h0m. Zero and
    // negative counts fall through to the bare 0.
    if (seconds >= kDay) return Figure(time.days, unit("d")) + Figure(time.hours, unit("h"), time.hours != 0);
    if (seconds >= kHour) return Figure(time.hours, unit("h")) + Figure(time.minutes, unit("m"));
    if (seconds >= kMinute) return Figure(time.minutes, unit("m")) + Figure(time.seconds, unit("s"));
    return seconds >= 1 ? Figure(time.seconds, unit("s")) : "0";
}

int UtilityHelp::GetPeriodSeconds(std::string_view timeStr) {
    if (timeStr == "--") return 0;
    const int unit = timeStr.empty() ? 1 : UnitSeconds(timeStr.back());
    // A unit of 1 means that no letter is cut off: 45 is parsed whole, while 5m becomes 5 times
    // 60.
    const std::optional<int> count = ParseInt(unit == 1 ? timeStr : timeStr.substr(0, timeStr.size() - 1));
    int seconds = 0;
    // A product beyond the int range counts as a failure: 24856d would be 2147558400 seconds, so
    // it is logged and gives 0.
    if (count && !__builtin_mul_overflow(*count, unit, &seconds)) return seconds;
    Log::Error("GetPeriodSeconds:\"{0}\" is not a period", timeStr);
    return 0;
}

DateTime UtilityHelp::GetLocalDTBySec(double seconds) {
    return Clocks::ToLocal(std::llround(seconds * 1000));
}

DateTime UtilityHelp::ConvertDateTime(std::string_view DateStr, std::string_view TimeStr) {
    const auto date = ReadThreeNumbers(DateStr, '-');
    // A bad date skips the time text. A failure in either is logged and gives the current UTC
    // time.
    if (const auto result = date ? OnDay(*date, TimeStr) : std::nullopt) return *result;
    Log::Error("ConvertDateTime : {0}  {1}", DateStr, TimeStr);
    return Clocks::UtcNow();
}

DateTime UtilityHelp::ConvertDateTime(const DateTime& now, std::string_view TimeStr) {
    // Only the date of `now` is used; on failure `now` comes back whole, with its own time of day.
    if (const auto result = OnDay({now.year, now.month, now.day}, TimeStr)) return *result;
    Log::Error("ConvertDateTime : {0}", TimeStr);
    return now;
}
