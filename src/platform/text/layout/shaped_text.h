#pragma once

#include <span>
#include <string>

#include "platform/text/fonts/glyph.h"
#include "platform/text/layout/rich_text.h"
#include "platform/text/text_settings.h"

namespace engine {

/// One UTF-16 unit, measured.
struct ShapedUnit {
    char16_t code = 0;
    StyledUnit style;
    GlyphStyle glyphStyle;  // no face: nothing to draw
    int advance = 0;
    int firstGlyph = 0;
    int glyphCount = 0;

    bool IsMarkup() const { return style.role == UnitRole::Markup; }
    bool IsSpace() const { return code == u' ' || code == u'\t' || code == u'\u3000'; }
};

/// A text as one endless line, at one font size: each unit with its glyphs and its advance in pixels.
class ShapedText {
public:
    ShapedText(std::u16string_view text, const TextSettings& settings, int fontSize);

    const std::vector<ShapedUnit>& GetUnits() const { return m_Units; }
    std::span<const PlacedGlyph> GlyphsOf(const ShapedUnit& unit) const;
    /// The size of text outside any tag.
    int GetPixelSize() const { return m_PixelSize; }

    /// The text without its markup, and where each of its units stands in the whole.
    const std::u16string& GetPlainText() const { return m_Plain; }
    int UnitOfPlain(int plainIndex) const { return m_UnitOfPlain[plainIndex]; }

private:
    void AddUnit(char16_t code, const StyledUnit& style, float scale);
    void ChooseFaces(const FontStack& fonts);
    void ShapeRuns();
    void ShareOutCluster(std::span<const ShapedGlyph> glyphs, int plainEnd);
    ShapedUnit& PlainUnit(int plainIndex) { return m_Units[m_UnitOfPlain[plainIndex]]; }

    int m_PixelSize;
    std::vector<ShapedUnit> m_Units;
    std::vector<PlacedGlyph> m_Glyphs;
    std::u16string m_Plain;
    std::vector<int> m_UnitOfPlain;
};

}  // namespace engine
