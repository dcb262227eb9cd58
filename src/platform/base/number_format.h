#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Lays out a number by a pattern such as "F2", "N0", "00" or "0.##". `digits` is its shortest exact decimal text
/// without an exponent, such as "-12.5". Halves round away from zero. Throws `FormatError` on an unknown pattern.
std::string FormatDecimal(std::string_view digits, std::string_view pattern);

/// The count that follows the letter of a pattern such as "X4".
size_t PatternPrecision(std::string_view pattern, size_t fallback);

/// Whether the pattern is one letter with an optional count, rather than a picture.
bool IsLetterPattern(std::string_view pattern);

}  // namespace engine
