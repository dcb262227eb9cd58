/*
 * Lays out the whole text, picks the range that fits around the focus, and gives the label only
 * that range. Scrolling starts from the previous range, so `m_First` carries over between calls.
 * The queries work on the whole layout in pixels and use `m_Shift` and `m_PixelsPerUnit` to
 * convert to and from the label's space. They describe the text of the last `Show`.
 */
#include "platform/ui/text/input_view.h"

#include "platform/base/utf16.h"
#include "platform/text/layout/boundaries.h"

namespace engine {

void InputView::Show(Text& label, const std::u16string& text, int focus, bool isMultiLine) {
    // Markup has to appear as typed, so that units and positions match, and the font size must not
    // vary with the text.
    label.SetRichText(false);
    label.SetBestFit(false);
    label.SetHorizontalOverflow(isMultiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);

    const TextSettings settings = label.GetSettings(label.rectTransform().GetRect().Size());
    m_PixelsPerUnit = settings.scaleFactor;
    m_Whole.Populate(ToUtf8(text), settings);
    m_StartsCharacter = FindBoundaries(text, Boundary::Character);
    focus = std::clamp(focus, 0, GetLength());
    if (isMultiLine) {
        ScrollLines(settings.extents.y * m_PixelsPerUnit, focus);
    } else {
        ScrollSideways(settings.extents.x * m_PixelsPerUnit, focus);
    }

    std::string inSight = ToUtf8(text.substr(m_First, m_End - m_First));
    // The line that this feed opens is out of sight.
    if (inSight.ends_with('\n') && m_Whole.LineOf(m_End) > m_LastLine) inSight.pop_back();
    TextGenerator shown;
    shown.Populate(inSight, settings);
    // Measures the same character in both layouts. If it is at x 0 in the label and at 120 in the
    // whole, the shift is -120. Even an empty text needs one character entry here.
    m_Shift = shown.GetCharacters().front().caret - m_Whole.GetCharacters()[m_First].caret;
    label.SetText(inSight);
}

void InputView::ScrollSideways(float width, int focus) {
    // With units 10 pixels wide, a width of 50 and the focus at the end of 8 units, the start
    // moves from 0 to 3. After deleting down to 6 units it moves back to 1, where the rest just
    // fits.
    m_First = std::min(m_First, focus);
    // Room that deleting has freed at the end shows more of the start.
    while (m_First > 0 && XOf(GetLength()) - XOf(m_First - 1) <= width) --m_First;
    while (m_First < focus && (XOf(focus) - XOf(m_First) > width || !m_StartsCharacter[m_First])) ++m_First;
    m_End = GetLength();
    while (m_End > focus && (XOf(m_End) - XOf(m_First) > width || !m_StartsCharacter[m_End])) --m_End;
}

void InputView::ScrollLines(float height, int focus) {
    const auto& lines = m_Whole.GetLines();
    const int lastLine = static_cast<int>(lines.size()) - 1;
    // Heights run downwards from larger to smaller y: three lines with tops 0, -20 and -40 and a
    // height of 20 need 60.
    const auto fit = [&](int from, int to) { return lines[from].top - lines[to].top + lines[to].height <= height; };
    int last = m_Whole.LineOf(focus);
    // The first line never passes the focus's line, which therefore stays in the range even when
    // it is taller than the label.
    int first = std::min(m_Whole.LineOf(m_First), last);
    while (first > 0 && fit(first - 1, lastLine)) --first;
    while (first < last && !fit(first, last)) ++first;
    while (last < lastLine && fit(first, last + 1)) ++last;
    m_LastLine = last;
    m_First = lines[first].startIndex;
    m_End = last < lastLine ? lines[last + 1].startIndex : GetLength();
}

int InputView::LastPositionOn(int line) const {
    const auto& lines = m_Whole.GetLines();
    // The next line's start belongs to that line, so lines starting at 0 and 6 make 5 the last
    // position on the first.
    return line + 1 < std::ssize(lines) ? lines[line + 1].startIndex - 1 : GetLength();
}

int InputView::NearestOnLine(int line, float x) const {
    int nearest = m_Whole.GetLines()[line].startIndex;
    for (int position = nearest; position <= LastPositionOn(line); ++position) {
        // Positions inside a character are passed over, and a tie keeps the earlier position.
        if (m_StartsCharacter[position] && std::abs(XOf(position) - x) < std::abs(XOf(nearest) - x)) nearest = position;
    }
    return nearest;
}

int InputView::PositionAt(Vector2 place) const {
    const auto& lines = m_Whole.GetLines();
    if (lines.empty()) return 0;
    // Undoes the conversion in `CaretAt`: at 2 pixels per unit and a shift of -120, x 30 becomes
    // 180 in the whole layout.
    const Vector2 pixel = place * m_PixelsPerUnit - m_Shift;
    int line = 0;
    while (line + 1 < std::ssize(lines) && pixel.y < lines[line + 1].top) ++line;
    return NearestOnLine(line, pixel.x);
}

int InputView::PositionOnLineBeside(int position, int lineStep) const {
    position = std::clamp(position, 0, GetLength());
    const int line = m_Whole.LineOf(position) + lineStep;
    if (line < 0) return 0;
    return line < std::ssize(m_Whole.GetLines()) ? NearestOnLine(line, XOf(position)) : GetLength();
}

Rect InputView::CaretAt(int position) const {
    // `UpdateLabel` asks for a caret before the first `Show`, when there are no lines yet.
    if (m_Whole.GetLines().empty()) return {};
    position = std::clamp(position, m_First, m_End);
    const TextLine& line = m_Whole.GetLines()[m_Whole.LineOf(position)];
    const Vector2 bottom = Vector2(XOf(position), line.top - line.height) + m_Shift;
    return {bottom / m_PixelsPerUnit, Vector2(0, line.height / m_PixelsPerUnit)};
}

std::vector<Rect> InputView::RectsOf(int start, int end) const {
    std::vector<Rect> rects;
    for (int position = std::max(start, m_First); position < std::min(end, m_End); ++position) {
        const Rect caret = CaretAt(position);
        // Positions on one line compute the same y, so an exact comparison is enough to detect a
        // new line.
        if (rects.empty() || rects.back().y != caret.y) rects.push_back(caret);
        rects.back().width += m_Whole.GetCharacters()[position].width / m_PixelsPerUnit;
    }
    return rects;
}

}  // namespace engine
