/*
 * Turns a finished layout into vertices, caret positions and line records. The layout is made
 * once; placing it may be repeated, because fetching glyphs can change the shared atlas while
 * texture coordinates are being written. Each placed unit adds exactly one character and four
 * vertices, so one index serves both lists.
 */
#include "platform/text/text_generator.h"

#include "platform/base/math/mathf.h"
#include "platform/base/single.h"
#include "platform/base/utf16.h"
#include "platform/text/fonts/font_face.h"
#include "platform/text/fonts/glyph_atlas.h"
#include "platform/text/layout/text_layout.h"

namespace engine {
namespace {

// Enough for the atlas to grow to its largest and start afresh once.
constexpr int kMostAttempts = 3;

// With y up, `YMax` is the top edge, and the texture's corners are paired in the same way.
void AddQuad(std::vector<TextVertex>& vertices, const Rect& area, Color32 color, const Rect& uv) {
    vertices.push_back({{area.x, area.YMax(), 0}, color, {uv.x, uv.YMax()}});
    vertices.push_back({{area.XMax(), area.YMax(), 0}, color, uv.Max()});
    vertices.push_back({{area.XMax(), area.y, 0}, color, {uv.XMax(), uv.y}});
    vertices.push_back({{area.x, area.y, 0}, color, uv.Min()});
}

void AddUnitQuad(std::vector<TextVertex>& vertices, const ShapedText& text, const ShapedUnit& unit, Vector2 pen) {
    Color32 color = unit.style.color;
    // An area without size is the default, so markup and spaces without glyphs still add their
    // four vertices.
    Rect area(pen, {});
    Rect uv;
    if (unit.style.role == UnitRole::Placeholder) {
        area = Rect(pen, Vector2(unit.advance, unit.glyphStyle.pixelSize));
    } else if (unit.glyphCount > 0) {
        GlyphAtlas& atlas = Single<GlyphAtlas>();
        // Must come before `GetSize` is read, since adding a glyph may rebuild the atlas.
        const AtlasGlyph glyph = atlas.Get(unit.glyphStyle, text.GlyphsOf(unit));
        area = Rect(pen + glyph.bounds.Min(), glyph.bounds.Size());
        uv = Rect(glyph.atlasCorner / atlas.GetSize(), glyph.bounds.Size() / atlas.GetSize());
        // White leaves the glyph's own colours as they are; only the text's alpha still applies.
        if (unit.glyphStyle.face->IsColored()) color = Color32(255, 255, 255, color.a);
    }
    AddQuad(vertices, area, color, uv);
}

/// Best fit never makes a text prefer more room than its largest size needs.
int PreferredFontSize(const TextSettings& settings) {
    return settings.bestFit ? settings.bestFitMaxSize : settings.fontSize;
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    const TextLayout layout = TextLayout::Of(ToUtf16(text), settings);
    const GlyphAtlas& atlas = Single<GlyphAtlas>();
    // Adding glyphs may rebuild the atlas, which spoils the texture coordinates made up to then.
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        // Read before placing, so that a rebuild during the pass shows as a different number and
        // the pass is repeated.
        const int generation = atlas.GetGeneration();
        Place(layout, settings);
        if (generation == atlas.GetGeneration()) break;
    }
}

void TextGenerator::Place(const TextLayout& layout, const TextSettings& settings) {
    // Each attempt starts from empty lists, or a repeated pass would append to the spoiled one.
    m_Vertices.clear();
    m_Characters.clear();
    m_Lines.clear();
    m_FontSize = layout.GetFontSize();

    const auto& lines = layout.GetLines();
    const Vector2 area = settings.extents * settings.scaleFactor;
    const bool truncates = settings.verticalOverflow == VerticalWrapMode::Truncate;
    const int lineCount = truncates ? layout.CountLinesWithin(area.y) : static_cast<int>(lines.size());
    // With truncation even the first line may not fit; then the height is 0 and the caret stays at
    // the anchor.
    const float height = lineCount > 0 ? lines[lineCount - 1].top + lines[lineCount - 1].height : 0;

    // Glyphs lie whole pixels from the anchor, so they are sharp once the anchor is on a pixel.
    const Vector2 alignment = PivotOf(settings.alignment);
    // For an area of 200 by 100, a centred pivot and upper left alignment, the anchor is (-100,
    // 50).
    const Vector2 anchor = Vector2::Scale(alignment - settings.pivot, area);
    // Upper alignment adds nothing, middle half the height and lower all of it, so 48 pixels of
    // centred lines start 24 above the anchor.
    const float top = anchor.y + Mathf::Round(height * (1 - alignment.y));
    Vector2 caret = anchor;
    for (int i = 0; i < lineCount; ++i) {
        caret = {anchor.x - Mathf::Round(lines[i].width * alignment.x), top - lines[i].top};
        PlaceLine(layout, i, caret);
    }
    // Counted before the closing entry is added, which is no unit of the text.
    m_VisibleCount = static_cast<int>(m_Characters.size());
    m_Characters.push_back({caret});
    AddQuad(m_Vertices, Rect(caret, {}), {}, {});
}

void TextGenerator::PlaceLine(const TextLayout& layout, int lineIndex, Vector2& caret) {
    const LayoutLine& line = layout.GetLines()[lineIndex];
    const ShapedText& text = layout.GetShapedText();
    m_Lines.push_back({line.start, caret.y, line.height});
    for (int i = line.start; i < line.end; ++i) {
        const ShapedUnit& unit = text.GetUnits()[i];
        m_Characters.push_back({caret, static_cast<float>(unit.advance)});
        // Glyphs are placed from the baseline, which lies one ascent below the caret's top.
        AddUnitQuad(m_Vertices, text, unit, {caret.x, caret.y - line.ascent});
        caret.x += unit.advance;
    }
}

int TextGenerator::LineOf(int index) const {
    const auto after = std::ranges::upper_bound(m_Lines, index, {}, &TextLine::startIndex);
    return std::max(static_cast<int>(after - m_Lines.begin()) - 1, 0);
}

float TextGenerator::GetPreferredWidth(std::string_view text, TextSettings settings) {
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return TextLayout(ToUtf16(text), settings, PreferredFontSize(settings)).GetWidth();
}

float TextGenerator::GetPreferredHeight(std::string_view text, TextSettings settings) {
    // Without a width to wrap to, the text is measured unwrapped; otherwise nearly every character
    // would get a line of its own.
    if (settings.extents.x <= 0) settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return TextLayout(ToUtf16(text), settings, PreferredFontSize(settings)).GetHeight();
}

}  // namespace engine
