/*
 * Converts between UTF-8 and UTF-16, and cuts, checks and folds UTF-8 text. ToUtf16 and FoldCase
 * share a decoder that never fails: broken bytes become the replacement character and encoded lone
 * surrogates pass through. FindBrokenUtf8 decodes strictly, so it reports those surrogates as
 * broken. Utf16Length and Utf16Substring convert the whole text at each call, so their cost grows
 * with its length.
 */
#include "platform/base/utf16.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace engine {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr size_t kSurrogateBytes = 3;

/// ICU refuses the three-byte form of a lone surrogate, which we keep.
bool StartsWithSurrogate(std::string_view text) {
    // After ED, a second byte of A0 to BF means a surrogate; 80 to 9F belongs to the ordinary
    // characters U+D000 to U+D7FF.
    return text.size() >= kSurrogateBytes && text[0] == '\xED' && (text[1] & 0xE0) == 0xA0 && U8_IS_TRAIL(text[2]);
}

// Moves position on by at least one byte, even over broken input, so that loops end. The position
// must lie inside the text.
UChar32 ReadCodePoint(std::string_view text, size_t& position) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 codePoint = 0;
    if (StartsWithSurrogate(text.substr(position))) {
        // This form checks nothing; the test above has already seen all three bytes.
        U8_NEXT_UNSAFE(bytes, position, codePoint);
    } else {
        U8_NEXT(bytes, position, text.size(), codePoint);
    }
    return codePoint < 0 ? kReplacement : codePoint;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    // No sequence gives more units than it has bytes: up to three bytes give one unit, four give
    // two. The unchecked append therefore stays inside the buffer.
    std::u16string units(text.size(), u'\0');
    size_t length = 0;
    for (size_t position = 0; position < text.size();) {
        const UChar32 codePoint = ReadCodePoint(text, position);
        U16_APPEND_UNSAFE(units, length, codePoint);
    }
    units.resize(length);
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    // A single unit needs at most three bytes, and a pair needs four of the six reserved for it.
    std::string text(units.size() * kSurrogateBytes, '\0');
    size_t length = 0;
    for (size_t index = 0; index < units.size();) {
        const char32_t codePoint = CodePointAt(units, index);
        U8_APPEND_UNSAFE(text, length, codePoint);
        index += U16_LENGTH(codePoint);
    }
    text.resize(length);
    return text;
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string Utf16Substring(std::string_view text, int start, int count) {
    const std::u16string units = ToUtf16(text);
    const size_t first = std::min<size_t>(std::max(start, 0), units.size());
    // A negative count becomes the full size, which substr cuts to what is left. A range that
    // splits a pair leaves half of it, written as three bytes.
    return ToUtf8(std::u16string_view(units).substr(first, count < 0 ? units.size() : count));
}

std::string_view Utf8Prefix(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    constexpr size_t kLongestSequence = 4;
    // Steps back over the rest of a character that the bound would split; broken bytes are cut where they lie.
    size_t end = bytes;
    // In "aéb" (61 C3 A9 62) with a bound of 2, the byte at 2 is a continuation, so the end moves
    // back to 1 and "a" remains.
    for (size_t step = 1; step < kLongestSequence && end > 0; ++step) {
        if ((static_cast<unsigned char>(text[end]) & kContinuationMask) != kContinuation) break;
        --end;
    }
    // Still on a continuation byte after these steps means that no valid character starts within
    // reach, so the original bound stands.
    const bool isSplit = (static_cast<unsigned char>(text[end]) & kContinuationMask) == kContinuation;
    return text.substr(0, isSplit ? bytes : end);
}

std::optional<size_t> FindBrokenUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        UChar32 codePoint = 0;
        U8_NEXT(bytes, position, text.size(), codePoint);
        if (codePoint < 0) return start;
    }
    return std::nullopt;
}

std::string FoldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        // This folding maps one code point to one, so "ß" does not become "ss".
        const UChar32 codePoint = u_foldCase(ReadCodePoint(text, position), U_FOLD_CASE_DEFAULT);
        char bytes[U8_MAX_LENGTH];
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, codePoint);
        folded.append(bytes, length);
    }
    return folded;
}

char32_t CodePointAt(std::u16string_view units, size_t index) {
    // at() throws when the index is past the end. An unpaired surrogate is returned as it is.
    const char16_t unit = units.at(index);
    const bool isPair = IsHighSurrogate(unit) && index + 1 < units.size() && IsLowSurrogate(units[index + 1]);
    return isPair ? U16_GET_SUPPLEMENTARY(unit, units[index + 1]) : unit;
}

}  // namespace engine
