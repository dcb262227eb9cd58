/*
 * Fills brace templates with typed values. FormatList copies literal text and hands the inside of
 * each item to FormatItem, which picks the argument, asks its ToString for the text and pads it.
 * Numbers under a picture are first written as plain decimal digits, then shaped by FormatDecimal.
 * FormatLeniently wraps the same path for logs and errors and falls back to the raw text on a
 * FormatError. A cut is itself logged through FormatLeniently; quoting only the start of the text
 * keeps that line under the bound, so the recursion ends there.
 */
#include "platform/base/format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/math/vector3.h"
#include "platform/base/number_format.h"
#include "platform/base/strings.h"
#include "platform/base/utf16.h"

namespace engine {
namespace {

// Bounds the padding that a short text can demand: "{0,10000}" passes, "{0,10001}" throws.
constexpr int kWidestField = 10'000;
/// How much of the format text a cut's log line quotes, to say which text it was.
constexpr size_t kQuotedStart = 60;

bool IsGeneral(std::string_view pattern) {
    return pattern.empty() || pattern == "G" || pattern == "g" || pattern == "R" || pattern == "r";
}

// A template, so that a float keeps its own shortest digits: 0.1f prints "0.1", where widening it
// to double first would show 0.10000000149011612. JsonFromFloat relies on this.
template <class Real>
std::string FormatReal(Real value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The comparison also catches negative zero, which would otherwise print "-0".
    if (IsGeneral(pattern)) return value == 0 ? "0" : ToUpper(fmt::format("{}", value));

    char digits[400];  // the longest double without an exponent
    const auto end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr;
    return FormatDecimal(std::string_view(digits, end), pattern);
}

/// A positive width aligns right, a negative one left.
std::string Align(std::string text, int width) {
    // Counts UTF-16 units, not bytes. A text that already fills its width is left whole.
    const int padding = std::abs(width) - Utf16Length(text);
    if (padding > 0) text.insert(width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

/// `item` is the inside of "{index,width:pattern}".
std::string FormatItem(std::string_view item, std::span<const FormatArg> args) {
    const std::string_view head = item.substr(0, item.find(':'));
    // Without a colon, head is the whole item, and the min keeps substr from starting past the
    // end, which would throw std::out_of_range. Only the first colon splits: "0,-8:HH:mm" gives
    // head "0,-8" and pattern "HH:mm".
    const std::string_view pattern = item.substr(std::min(head.size() + 1, item.size()));
    const size_t comma = head.find(',');
    const std::optional<std::uint64_t> index = ParseUInt64(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width || *width > kWidestField || *width < -kWidestField) {
        throw FormatError("malformed format item \"{0}\"", item);
    }
    if (*index >= args.size()) throw FormatError("format item {0} has no argument", *index);

    std::string text = args[*index].ToString(pattern);
    return *width == 0 ? text : Align(std::move(text), *width);
}

}  // namespace

FormatArg::FormatArg(std::string_view text) : m_Value(std::string(text)) {}
FormatArg::FormatArg(const std::string& text) : m_Value(text) {}
// A std::string must not be built from a null pointer, so null becomes an empty text.
FormatArg::FormatArg(const char* text) : m_Value(std::string(text ? text : "")) {}
FormatArg::FormatArg(const std::filesystem::path& path) : m_Value(path.string()) {}
FormatArg::FormatArg(char letter) : m_Value(std::string(1, letter)) {}
FormatArg::FormatArg(bool value) : FormatArg(value ? "True" : "False") {}
FormatArg::FormatArg(float value) : m_Value(value) {}
FormatArg::FormatArg(double value) : m_Value(value) {}
FormatArg::FormatArg(const DateTime& date) : m_Value(date) {}
// The text is made here, with one decimal, so a pattern in the item that later prints the vector
// has no effect.
FormatArg::FormatArg(const Vector2& vector) : m_Value(Format("({0:F1}, {1:F1})", vector.x, vector.y)) {}
FormatArg::FormatArg(const Vector3& vector)
    : m_Value(Format("({0:F1}, {1:F1}, {2:F1})", vector.x, vector.y, vector.z)) {}
FormatArg::FormatArg(Integer value) : m_Value(value) {}
FormatArg::FormatArg(const FormatArg&) = default;
FormatArg& FormatArg::operator=(const FormatArg&) = default;
FormatArg::~FormatArg() = default;

std::string FormatArg::ToString(std::string_view pattern) const {
    if (const auto* integer = std::get_if<Integer>(&m_Value)) return FormatInteger(*integer, pattern);
    if (const auto* single = std::get_if<float>(&m_Value)) return FormatReal(*single, pattern);
    if (const auto* real = std::get_if<double>(&m_Value)) return FormatReal(*real, pattern);
    if (const auto* date = std::get_if<DateTime>(&m_Value)) {
        return pattern.empty() ? date->ToString() : date->ToString(pattern);
    }
    return std::get<std::string>(m_Value);
}

std::string FormatArg::FormatInteger(Integer value, std::string_view pattern) {
    std::string digits =
        value.isSigned ? std::to_string(static_cast<std::int64_t>(value.bits)) : std::to_string(value.bits);
    if (IsGeneral(pattern)) return digits;
    if (!IsLetterPattern(pattern)) return FormatDecimal(digits, pattern);

    const size_t width = PatternPrecision(pattern, 1);
    // Drops the bits that widening to 64 added. For an 8-bit -1 the mask is all ones shifted right
    // by 56, which is 0xFF, so it prints "FF" and not sixteen digits.
    const std::uint64_t ownBits = value.bits & (~std::uint64_t{0} >> (64 - 8 * value.size));
    switch (pattern[0]) {
        case 'X': return fmt::format("{:0{}X}", ownBits, width);
        case 'x': return fmt::format("{:0{}x}", ownBits, width);
        case 'D':
        // The digit count becomes a picture of zeros: D3 gives "000", and 7 prints as "007".
        case 'd': return FormatDecimal(digits, std::string(std::max<size_t>(width, 1), '0'));
        default: return FormatDecimal(digits, pattern);
    }
}

namespace {

/// Cuts a result that has passed the bound, and says so once for that text.
bool IsCutAtBound(std::string& result, std::string_view text) {
    if (result.size() <= kLongestFormatted) return false;
    result.resize(Utf8Prefix(result, kLongestFormatted).size());
    result.shrink_to_fit();
    Log::Warning("the text formatted from \"{0}\" is cut at {1} bytes", Utf8Prefix(text, kQuotedStart),
                 kLongestFormatted);
    return true;
}

}  // namespace

// Doubled braces are tested before items. "{{{0}}}" with 5 reads as "{{", "{0}" and "}}", and
// gives "{5}".
std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
    std::string result;
    for (size_t position = 0; position < text.size(); ++position) {
        const char letter = text[position];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (position + 1 < text.size() && text[position + 1] == letter) {
            result += letter;
            ++position;
        } else {
            const size_t close = text.find('}', position);
            if (letter == '}' || close == std::string_view::npos) throw FormatError("unmatched brace in \"{0}\"", text);
            result += FormatItem(text.substr(position + 1, close - position - 1), args);
            position = close;
        }
        // After a cut the rest of the text is not read, so a malformed item there throws nothing.
        if (IsCutAtBound(result, text)) break;
    }
    return result;
}

std::string FormatLeniently(std::string_view text, std::initializer_list<FormatArg> args) {
    if (args.size() == 0) {
        std::string result(text);
        IsCutAtBound(result, text);
        return result;
    }
    try {
        return FormatList(text, {args.begin(), args.size()});
    } catch (const FormatError&) {
        // Keeps the arguments readable though their places are lost: "{0} {2}" with the one
        // argument "a" becomes "{0} {2} | a".
        std::string result(text);
        for (const FormatArg& arg : args) {
            if (result.size() > kLongestFormatted) break;
            result.append(" | ").append(arg.ToString());
        }
        IsCutAtBound(result, text);
        return result;
    }
}

}  // namespace engine
