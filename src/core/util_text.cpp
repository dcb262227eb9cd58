#include "core/util.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "services/language/language_service.h"

using namespace engine;

namespace OrvoFramework {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct TimeUnit {
    int seconds;
    const char* letter;
    int textId;  // in the interface's table
};

// The order is from largest to smallest: ConvertSecondToString takes the first unit that fits and
// the next one as the minor unit. The last unit, 1 second, fits every positive count.
constexpr TimeUnit kTimeUnits[] = {
    {kSecondsPerDay, "D", 19}, {kSecondsPerHour, "H", 18}, {kSecondsPerMinute, "M", 17}, {1, "S", 16}};

/// "00:00:00", "-01:02:03", "-2.01:02:03".
std::string ClockText(int signedSeconds) {
    // Widened before the sign is dropped, because the smallest int has no positive counterpart in
    // 32 bits.
    const std::int64_t _iSecond = std::abs(static_cast<std::int64_t>(signedSeconds));
    const std::string days = _iSecond >= kSecondsPerDay ? Format("{0}.", _iSecond / kSecondsPerDay) : "";
    const DateTime time = DateTime::FromMilliseconds(_iSecond % kSecondsPerDay * 1000);
    return (signedSeconds < 0 ? "-" : "") + days + time.ToString("HH:mm:ss");
}

int VersionPart(const std::string& part, std::string_view version) {
    const auto number = ParseInt(part);
    if (!number) throw FormatError("\"{0}\" is not a version", version);
    return *number;
}

template <class T>
int Compare(T first, T second) {
    return first == second ? 0 : (first > second ? 1 : -1);
}

template <class T>
T Parsed(std::optional<T> number, const LuaValue& text) {
    if (!number) throw FormatError("\"{0}\" is not a number of this kind", text.AsString());
    return *number;
}

// Nil and false give 0, true gives 1.
double ToDouble(const LuaValue& value) {
    if (value.IsString()) return Parsed(ParseDouble(value.AsString()), value);
    return value.IsNil() || value.IsBool() ? value.IsTruthy() : value.AsNumber();
}

std::string After(std::string_view text, char separator) {
    // Without the separator, rfind gives npos, and npos + 1 wraps to 0, so the whole text comes
    // back. Uid relies on this; GetFileExtName checks for a dot first.
    return std::string(text.substr(text.rfind(separator) + 1));
}

}  // namespace

// Parts compare as numbers, so "1.2.3" is below "1.10.0". If a version runs out of parts before
// `num`, the one with fewer parts is lower: "1.2" against "1.2.0" gives -1 for 3 parts. Parts
// after the first difference are not parsed.
int Util::VersionCompare(std::string_view v1, std::string_view v2, int num) {
    const auto first = Split(v1, '.');
    const auto second = Split(v2, '.');
    for (int i = 0; i < num; ++i) {
        if (i >= std::ssize(first) || i >= std::ssize(second)) return Compare(first.size(), second.size());
        if (const int order = Compare(VersionPart(first[i], v1), VersionPart(second[i], v2))) return order;
    }
    return 0;
}

std::string Util::md5(std::string_view source) {
    return Md5Text(AsBytes(source));
}

// Applying the same `_iEncode` twice restores the bytes.
Bytes Util::EncryptBuff(Bytes bytes, int _iEncode) {
    XorMask(bytes, _iEncode);
    return bytes;
}

std::string Util::ConvertSecondToString(int _iSecond, bool inChinese) {
    if (_iSecond <= 0) return ClockText(_iSecond);
    const auto nameOf = [inChinese](const TimeUnit& unit) {
        return inChinese ? LanguageService::Instance()->GetFromFile(TextType::INTERFACE, unit.textId) : unit.letter;
    };
    // The search cannot fail, as the count is at least 1 here. For 90 s it stops at minutes and
    // gives "01M30S"; for 86461 s it gives "01D00H", and the rest is dropped.
    const TimeUnit* major =
        std::ranges::find_if(kTimeUnits, [&](const TimeUnit& unit) { return _iSecond >= unit.seconds; });
    const TimeUnit* minor = major + 1;
    // Seconds have no smaller unit, so 45 reads "45S".
    if (minor == std::end(kTimeUnits)) return Format("{0:00}{1}", _iSecond, nameOf(*major));
    return Format("{0:00}{1}{2:00}{3}", _iSecond / major->seconds, nameOf(*major),
                  _iSecond % major->seconds / minor->seconds, nameOf(*minor));
}

std::string Util::ConvertSecondToFormatString(std::string_view _sFmt, int _iSecond) {
    // Whole days are dropped: 90061 leaves 3661, which is 01:01:01.
    const int timeOfDay = _iSecond % kSecondsPerDay;
    if (timeOfDay < 0) throw Error("{0} s is no time of day", _iSecond);
    const DateTime firstDay{.year = 1};
    return Format(_sFmt, DateTime::FromMilliseconds(firstDay.ToMilliseconds() + timeOfDay * 1000));
}

bool Util::IsAbsoluteHttpPath(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string Util::GetFileExtName(std::string_view name) {
    return Contains(name, ".") ? After(name, '.') : "";
}

std::string Util::Uid(std::string_view uid) {
    return After(uid, '_');
}

// Throws when the number does not fit, rather than letting it wrap.
int Util::Int(const LuaValue& value) {
    const std::int64_t number = Long(value);
    if (!std::in_range<int>(number)) throw Error("{0} does not fit 32 bits", number);
    return static_cast<int>(number);
}

// Text and whole numbers do not pass through rounding as a double, which cannot hold every integer
// above 2^53. Fractions are rounded: 2.5 gives 2 and 3.5 gives 4.
std::int64_t Util::Long(const LuaValue& value) {
    if (value.IsString()) return Parsed(ParseInt64(value.AsString()), value);
    const double number = ToDouble(value);
    const bool isWhole = value.IsNumber() && std::trunc(number) == number;
    return (isWhole ? value : LuaValue(std::nearbyint(number))).AsInt64();
}

float Util::Float(const LuaValue& value) {
    constexpr double kHundredths = 100;
    const float number = static_cast<float>(ToDouble(value));
    // 0.125 becomes 12.5 hundredths, which rounds to 12 and gives 0.12.
    return static_cast<float>(std::nearbyint(number * kHundredths) / kHundredths);
}

}  // namespace OrvoFramework
