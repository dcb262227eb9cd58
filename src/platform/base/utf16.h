#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text is stored as UTF-8, while positions and lengths count UTF-16 units.
namespace engine {

/// Invalid bytes become U+FFFD. A lone surrogate survives a round trip, and joins its partner when that follows it.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

int Utf16Length(std::string_view text);
/// The range is clamped to the text; a negative count means the rest.
std::string Utf16Substring(std::string_view text, int start, int count = -1);
/// The longest start of `text` of at most `bytes` bytes that ends between two characters, never within one.
std::string_view Utf8Prefix(std::string_view text, size_t bytes);
/// The offset of the first byte that is no part of a well-formed UTF-8 character, or none when the text is UTF-8.
std::optional<size_t> FindBrokenUtf8(std::string_view text);
/// Each character folded as a file system that ignores case folds it, so that two names are one there when their
/// foldings are equal. Broken bytes become U+FFFD.
std::string FoldCase(std::string_view text);

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The character that starts at `index`: a surrogate pair counts as one.
char32_t CodePointAt(std::u16string_view units, size_t index);

}  // namespace engine
