#pragma once

#include "platform/text/layout/boundaries.h"
#include "platform/text/layout/shaped_text.h"

namespace engine {

/// A line of a layout, in whole pixels.
struct LayoutLine {
    int start = 0;  // units
    int end = 0;
    float width = 0;  // without the spaces at which it wrapped
    float top = 0;    // down from the top of the first line
    float ascent = 0;
    float height = 0;
};

/// A text broken into lines at one font size. It is measured only: nothing is drawn.
class TextLayout {
public:
    TextLayout(std::u16string_view text, const TextSettings& settings, int fontSize);
    /// At the font size of the settings or, with best fit, at the largest that fits.
    static TextLayout Of(std::u16string_view text, const TextSettings& settings);

    const ShapedText& GetShapedText() const { return m_Shaped; }
    /// At least one, also for an empty text.
    const std::vector<LayoutLine>& GetLines() const { return m_Lines; }
    int GetFontSize() const { return m_FontSize; }
    float GetWidth() const;
    float GetHeight() const { return m_Lines.back().top + m_Lines.back().height; }
    /// How many lines lie wholly within `height` pixels.
    int CountLinesWithin(float height) const;

private:
    void BreakParagraph(int start, int end, float maxWidth);
    int FindWrap(int start, int end, float maxWidth);
    void AddLine(int start, int end, bool isWrapped);
    std::vector<bool> UnitBoundaries(Boundary kind) const;
    bool Fits(Vector2 area) const;

    ShapedText m_Shaped;
    int m_FontSize;
    float m_LineSpacing;
    std::vector<LayoutLine> m_Lines;
    std::vector<bool> m_MayWrapBefore;  // these two are found only when a line is too long
    std::vector<bool> m_StartsCharacter;
    bool m_HasSplitWord = false;
};

}  // namespace engine
