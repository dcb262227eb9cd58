#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/date_time.h"
#include "platform/base/enum_names.h"

namespace engine {

struct Vector2;
struct Vector3;

/// One value to be formatted. Booleans print "True" and "False", enumerations their names, none nothing.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::string_view text);
    FormatArg(const std::string& text);
    FormatArg(const char* text);
    FormatArg(const std::filesystem::path& path);
    FormatArg(char letter);
    FormatArg(bool value);
    FormatArg(float value);
    FormatArg(double value);
    FormatArg(const DateTime& date);
    FormatArg(const Vector2& vector);
    FormatArg(const Vector3& vector);
    template <std::integral T>
    FormatArg(T value) : FormatArg(Integer{static_cast<std::uint64_t>(value), std::is_signed_v<T>, sizeof(T)}) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : FormatArg(EnumToString(value)) {}
    FormatArg(const void*) = delete;  // would otherwise print as a boolean
    FormatArg(const FormatArg&);
    FormatArg& operator=(const FormatArg&);
    ~FormatArg();

    /// `pattern` is what follows the colon in "{0:0.00}". Numbers take D, X, F, N, P and G with an optional digit
    /// count, or a picture of 0, # and "."; dates take the patterns of `DateTime::ToString`.
    std::string ToString(std::string_view pattern = {}) const;

private:
    struct Integer {
        std::uint64_t bits;
        bool isSigned;
        size_t size;
    };

    explicit FormatArg(Integer value);
    static std::string FormatInteger(Integer value, std::string_view pattern);

    std::variant<std::string, Integer, float, double, DateTime> m_Value;
};

/// The most bytes that a formatted text holds. No text of the game's comes near; one from a server that would pass it
/// is cut there, on a character's boundary, and the log says so once for that text.
inline constexpr size_t kLongestFormatted = 64 * 1024;

/// Fills "{0}", "{1,-8}" and "{2:0.00}" from `args`; "{{" and "}}" are braces. Throws `FormatError` on a malformed
/// text, an index without an argument or a width past 10,000, so the text may come from a table or a server. The
/// result is cut at `kLongestFormatted`.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

/// For logs and errors, which must not fail: a text without arguments, or a malformed one, stands as it is, cut at
/// `kLongestFormatted` as well.
std::string FormatLeniently(std::string_view text, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return FormatList(text, {list.begin(), list.size()});
}

}  // namespace engine
