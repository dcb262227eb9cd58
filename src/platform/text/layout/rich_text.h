#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math/color.h"

namespace engine {

enum class UnitRole {
    Character,
    Markup,       // part of a tag: draws nothing
    Placeholder,  // the first unit of a quad tag: keeps room for a picture
};

/// What the tags make of one UTF-16 unit.
struct StyledUnit {
    UnitRole role = UnitRole::Character;
    Color32 color;
    float size = 0;  // 0: the text's font size
    bool isBold = false;
    bool isItalic = false;
    float aspect = 1;  // a placeholder's width over its height
};

/// One entry for each unit of `text`. Reads <b>, <i>, <color=C>, <size=N> and <quad name=N size=S width=W />. A tag
/// left open lasts to the end; unknown or malformed tags, and closing tags with nothing to close, stay characters.
std::vector<StyledUnit> ParseRichText(std::u16string_view text, const StyledUnit& plain);

}  // namespace engine
