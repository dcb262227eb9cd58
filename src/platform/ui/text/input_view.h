#pragma once

#include "platform/ui/text/text.h"

namespace engine {

/// Shows as much of an input field's text as its label has room for, and knows where each position is. Positions
/// count the UTF-16 units of the whole text; places are in the label's local space.
class InputView {
public:
    /// Scrolls no further than it must to keep `focus` in sight.
    void Show(Text& label, const std::u16string& text, int focus, bool isMultiLine);

    /// The whole text, whatever is in sight.
    const TextGenerator& GetLayout() const { return m_Whole; }

    /// The position nearest to a place. Beyond the label it lies out of sight, so that dragging there scrolls.
    int PositionAt(Vector2 place) const;
    /// The position straight above (-1) or below (1); the text's start or end when there is no such line.
    int PositionOnLineBeside(int position, int lineStep) const;
    /// Of no width.
    Rect CaretAt(int position) const;
    /// One for each line of the range that is in sight.
    std::vector<Rect> RectsOf(int start, int end) const;

private:
    void ScrollSideways(float width, int focus);
    void ScrollLines(float height, int focus);
    int NearestOnLine(int line, float x) const;
    int LastPositionOn(int line) const;
    float XOf(int position) const { return m_Whole.GetCharacters()[position].caret.x; }
    int GetLength() const { return m_Whole.GetVisibleCount(); }

    TextGenerator m_Whole;
    std::vector<bool> m_StartsCharacter;
    int m_First = 0;  // the range in sight
    int m_End = 0;
    int m_LastLine = 0;
    Vector2 m_Shift;  // pixels from a place in the whole layout to the same in the label's
    float m_PixelsPerUnit = 1;
};

}  // namespace engine
