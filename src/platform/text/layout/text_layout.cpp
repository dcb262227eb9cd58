/*
 * Cuts a shaped text into lines: first at line feeds, then, where wrapping is on, wherever the
 * summed advances exceed the width. The lines follow one another without gaps and cover every
 * unit, markup included. Best fit builds whole layouts at trial sizes and keeps the largest that
 * fits.
 */
#include "platform/text/layout/text_layout.h"

#include <algorithm>

#include "platform/base/math/mathf.h"

namespace engine {
namespace {

// The same for every face, so that a line does not jump when its text changes script.
constexpr float kAscentPerSize = 0.95F;
constexpr float kHeightPerSize = 1.2F;
// An area that was sized from a preferred size must still hold its text after rounding.
constexpr float kTolerance = 0.51F;
constexpr int kLargestBestFit = 300;

}  // namespace

TextLayout::TextLayout(std::u16string_view text, const TextSettings& settings, int fontSize)
    : m_Shaped(text, settings, fontSize), m_FontSize(fontSize), m_LineSpacing(settings.lineSpacing) {
    const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = wraps ? settings.extents.x * settings.scaleFactor + kTolerance : Mathf::kInfinity;
    size_t start = 0;
    for (size_t feed = text.find(u'\n'); feed != std::u16string_view::npos; feed = text.find(u'\n', start)) {
        // The line feed belongs to the line that it ends.
        BreakParagraph(start, feed + 1, maxWidth);
        start = feed + 1;
    }
    // Runs even when nothing is left, so an empty text, or one that ends in a line feed, gets a
    // last empty line. `GetWidth` and `GetHeight` need at least one.
    BreakParagraph(start, text.size(), maxWidth);
}

TextLayout TextLayout::Of(std::u16string_view text, const TextSettings& settings) {
    if (!settings.bestFit) return {text, settings, settings.fontSize};
    int low = std::clamp(settings.bestFitMinSize, 1, kLargestBestFit);
    int high = std::clamp(settings.bestFitMaxSize, low, kLargestBestFit);
    while (low < high) {
        // Rounded up, since with 10 and 11 left a middle of 10 that fits would repeat for ever.
        // From 10 to 40 it tries 25 and, if that fits, 33. The lowest size is taken untried when
        // all others fail.
        const int middle = (low + high + 1) / 2;
        if (TextLayout(text, settings, middle).Fits(settings.extents * settings.scaleFactor)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return {text, settings, low};
}

float TextLayout::GetWidth() const {
    return std::ranges::max(m_Lines, {}, &LayoutLine::width).width;
}

int TextLayout::CountLinesWithin(float height) const {
    const auto isWithin = [&](const LayoutLine& line) { return line.top + line.height <= height + kTolerance; };
    return static_cast<int>(std::ranges::find_if_not(m_Lines, isWithin) - m_Lines.begin());
}

bool TextLayout::Fits(Vector2 area) const {
    // A size at which a word had to be split is refused, even if the lines would fit.
    return !m_HasSplitWord && GetWidth() <= area.x + kTolerance && GetHeight() <= area.y + kTolerance;
}

void TextLayout::BreakParagraph(int start, int end, float maxWidth) {
    do {
        const int wrap = FindWrap(start, end, maxWidth);
        AddLine(start, wrap, wrap < end);
        start = wrap;
    } while (start < end);
}

/// Where the line that begins at `start` ends. It holds at least one character, however narrow the area.
int TextLayout::FindWrap(int start, int end, float maxWidth) {
    const auto& units = m_Shaped.GetUnits();
    int overflow = start;
    for (float width = 0; overflow < end; ++overflow) {
        const ShapedUnit& unit = units[overflow];
        const bool hasContent = width > 0;
        width += unit.advance;
        // Spaces may hang over the edge, and units without an advance, such as tags, never start a
        // new line. With a width of 25 and advances of 10, the third unit overflows.
        if (width > maxWidth && hasContent && unit.advance > 0 && !unit.IsSpace()) break;
    }
    if (overflow == end) return end;

    if (m_MayWrapBefore.empty()) m_MayWrapBefore = UnitBoundaries(Boundary::Line);
    // Stops short of `start`, as a wrap there would make an empty line and no progress.
    for (int at = overflow; at > start; --at) {
        if (m_MayWrapBefore[at]) return at;
    }
    m_HasSplitWord = true;
    if (m_StartsCharacter.empty()) m_StartsCharacter = UnitBoundaries(Boundary::Character);
    for (int at = overflow; at > start; --at) {
        if (m_StartsCharacter[at]) return at;
    }
    // Still beyond `start`, because an overflow needs an earlier unit with some width.
    return overflow;
}

/// Boundaries are sought in the text without its tags, so that a tag does not part a word.
std::vector<bool> TextLayout::UnitBoundaries(Boundary kind) const {
    const std::u16string& plain = m_Shaped.GetPlainText();
    const std::vector<bool> inPlain = FindBoundaries(plain, kind);
    std::vector<bool> inUnits(m_Shaped.GetUnits().size());
    for (size_t i = 1; i < plain.size(); ++i) {
        // A paragraph starts after a line feed anyway. Were it marked, a tag that opens the
        // paragraph could be wrapped onto a line of its own.
        if (plain[i - 1] != u'\n') inUnits[m_Shaped.UnitOfPlain(i)] = inPlain[i];
    }
    return inUnits;
}

void TextLayout::AddLine(int start, int end, bool isWrapped) {
    LayoutLine line{start, end};
    float pen = 0;
    int size = 0;
    for (const ShapedUnit& unit : std::span(m_Shaped.GetUnits()).subspan(start, end - start)) {
        if (unit.IsMarkup()) continue;
        pen += unit.advance;
        // Spaces at a wrap move the pen but not the width: advances of 10, 10 and a space of 5
        // give 20. A line that did not wrap counts them.
        if (!isWrapped || !unit.IsSpace()) line.width = pen;
        size = std::max(size, unit.glyphStyle.pixelSize);
    }
    // A line that is empty or holds nothing but tags is as high as untagged text.
    if (size == 0) size = m_Shaped.GetPixelSize();
    // A size of 20 gives a height of 24 and an ascent of 19; at a line spacing of 1.5 the next
    // line starts 36 lower.
    line.height = std::floor(size * kHeightPerSize);
    line.ascent = Mathf::Round(size * kAscentPerSize);
    if (!m_Lines.empty()) line.top = m_Lines.back().top + Mathf::Round(m_Lines.back().height * m_LineSpacing);
    m_Lines.push_back(line);
}

}  // namespace engine
