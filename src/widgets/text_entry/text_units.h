#pragma once

#include <optional>
#include <string_view>

/// Places in a text of UTF-16 units that must not be split: emoji tokens such as "[ok]", and surrogate pairs.
namespace TextUnits {

struct Range {
    int start = 0;
    int end = 0;
};

/// The short token that the position lies inside. Only the brackets count, and they must be near.
std::optional<Range> TokenAround(std::u16string_view text, int position);

/// The position, within the text, moved back or on if it lies inside a pair.
int CharacterStart(std::u16string_view text, int position);
int CharacterEnd(std::u16string_view text, int position);

}  // namespace TextUnits
