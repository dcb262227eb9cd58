#pragma once

#include <memory>

#include "platform/base/enum_names.h"
#include "platform/base/math/color.h"
#include "platform/base/math/vector2.h"
#include "platform/text/text_anchor.h"

namespace engine {

class FontStack;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

inline EnumNames NamesOf(FontStyle) {
    using enum FontStyle;
    return {{"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic}, {"BoldAndItalic", BoldAndItalic}};
}

inline EnumNames NamesOf(HorizontalWrapMode) {
    return {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
}

inline EnumNames NamesOf(VerticalWrapMode) {
    return {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
}

/// How a text is to be laid out. Sizes are in the caller's units; the results are those times `scaleFactor`.
struct TextSettings {
    std::shared_ptr<FontStack> fonts;  // none: the system's
    Color color = Color::White();
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;  // takes the largest size of the range below that fits, in place of `fontSize`
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    Vector2 extents;
    Vector2 pivot;          // the origin of the results, as a fraction of the extents
    float scaleFactor = 1;  // pixels per unit
};

}  // namespace engine
