/*
 * Tells where a UTF-16 text can be cut. Positions are gaps between units and are clamped first, so
 * a caller may pass one before the start or past the end. TokenAround searches a few units to each
 * side for brackets, while CharacterStart and CharacterEnd only step out of a surrogate pair.
 */
#include "widgets/text_entry/text_units.h"

#include "platform/base/utf16.h"

namespace TextUnits {
namespace {

constexpr int kBracketReach = 3;
constexpr int kLongestCode = 3;

int Within(std::u16string_view text, int position) {
    return std::clamp(position, 0, static_cast<int>(text.size()));
}

bool SplitsPair(std::u16string_view text, int position) {
    return position > 0 && position < std::ssize(text) && engine::IsHighSurrogate(text[position - 1]) &&
           engine::IsLowSurrogate(text[position]);
}

}  // namespace

std::optional<Range> TokenAround(std::u16string_view text, int position) {
    position = Within(text, position);
    const int from = std::max(position - kBracketReach, 0);
    // In "a[ok]b" at position 3, "[" is found at 1 and "]" one unit after the position, which
    // gives the range 1 to 5.
    const size_t opening = text.substr(from, position - from).rfind(u'[');
    const size_t closing = text.substr(position, kBracketReach).find(u']');
    if (opening == text.npos || closing == text.npos) return std::nullopt;
    const Range token{from + static_cast<int>(opening), position + static_cast<int>(closing) + 1};
    // The reach alone would admit a code of four units, two on each side of the position, so the
    // length is checked as well.
    const int codeLength = token.end - token.start - 2;
    return codeLength <= kLongestCode ? std::optional(token) : std::nullopt;
}

int CharacterStart(std::u16string_view text, int position) {
    position = Within(text, position);
    return SplitsPair(text, position) ? position - 1 : position;
}

int CharacterEnd(std::u16string_view text, int position) {
    position = Within(text, position);
    return SplitsPair(text, position) ? position + 1 : position;
}

}  // namespace TextUnits
