/*
 * Measures a text in three passes that the constructor runs in a fixed order. The first makes one
 * entry for each UTF-16 unit and gathers the units that are not markup into a plain text; the
 * second picks a face for each plain character; the third shapes stretches of equal style and
 * shares the glyphs out among the units. The later passes work on plain indices and reach the
 * units through `m_UnitOfPlain`, so shaping does not see the tags.
 */
#include "platform/text/layout/shaped_text.h"

#include <unicode/uchar.h>

#include "platform/base/math/mathf.h"
#include "platform/base/utf16.h"
#include "platform/text/fonts/font_stack.h"

namespace engine {
namespace {

constexpr int kLargestPixelSize = 500;
constexpr int kLargestAdvance = 10000;
constexpr char16_t kPictureCharacter = u'\uFFFC';
constexpr char16_t kEmojiSelector = u'\uFE0F';

int ToPixelSize(float size) {
    return std::clamp(Mathf::RoundToInt(size), 1, kLargestPixelSize);
}

StyledUnit PlainStyleOf(const TextSettings& settings) {
    const FontStyle style = settings.fontStyle;
    return {.color = Color32(settings.color),
            .isBold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic,
            .isItalic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic};
}

/// Marks and joiners must be shaped together with the character before them.
bool StaysWith(FontFace& previous, char32_t character) {
    // Combining marks begin at U+0300, so plain Latin text skips the property lookups.
    if (character < 0x300) return false;
    if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    // A mark that the previous face lacks is sought in the other faces; an ignorable character
    // stays even without a glyph.
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0 && previous.HasGlyph(character);
}

/// Null for a control character.
FontFace* FaceFor(char32_t character, std::u16string_view following, FontFace* previous, const FontStack& fonts) {
    // Tabs and line feeds end here, so they have an advance at most and no glyph.
    if (u_charType(character) == U_CONTROL_CHAR) return nullptr;
    if (previous && StaysWith(*previous, character)) return previous;
    const bool isEmoji =
        following.starts_with(kEmojiSelector) || u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION);
    FontFace* face = isEmoji ? fonts.FindEmojiFace(character) : fonts.FindFace(character);
    return face ? face : &fonts.GetFirstFace();
}

}  // namespace

ShapedText::ShapedText(std::u16string_view text, const TextSettings& settings, int fontSize)
    : m_PixelSize(ToPixelSize(fontSize * settings.scaleFactor)) {
    const StyledUnit plain = PlainStyleOf(settings);
    // Both branches give one style for each unit of `text`, on which the shared index below
    // relies.
    const auto styles = settings.richText ? ParseRichText(text, plain) : std::vector(text.size(), plain);
    m_Units.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) AddUnit(text[i], styles[i], settings.scaleFactor);
    ChooseFaces(settings.fonts ? *settings.fonts : *FontStack::System());
    ShapeRuns();
}

std::span<const PlacedGlyph> ShapedText::GlyphsOf(const ShapedUnit& unit) const {
    return std::span(m_Glyphs).subspan(unit.firstGlyph, unit.glyphCount);
}

void ShapedText::AddUnit(char16_t code, const StyledUnit& style, float scale) {
    const int pixelSize = style.size > 0 ? ToPixelSize(style.size * scale) : m_PixelSize;
    ShapedUnit unit{code, style, {nullptr, pixelSize, style.isBold, style.isItalic}};
    // One object character stands for the whole tag in the plain text. At 20 pixels and an aspect
    // of 1.5 it advances by 30.
    if (style.role == UnitRole::Placeholder) {
        unit.code = kPictureCharacter;
        unit.advance = std::min(Mathf::RoundToInt(pixelSize * style.aspect), kLargestAdvance);
    }
    if (!unit.IsMarkup()) {
        if (code == u'\t') unit.advance = pixelSize;
        m_Plain += unit.code;
        // Taken before the unit is added, so the size is the index it is about to get.
        m_UnitOfPlain.push_back(static_cast<int>(m_Units.size()));
    }
    m_Units.push_back(unit);
}

void ShapedText::ChooseFaces(const FontStack& fonts) {
    FontFace* face = nullptr;
    for (size_t i = 0; i < m_Plain.size();) {
        const char32_t character = CodePointAt(m_Plain, i);
        const size_t end = i + (character > 0xFFFF ? 2 : 1);
        // Half a pair draws nothing: a typewriter shows the other half a moment later.
        const bool isHalf = end == i + 1 && (IsHighSurrogate(m_Plain[i]) || IsLowSurrogate(m_Plain[i]));
        const bool hasGlyph = !isHalf && PlainUnit(i).style.role == UnitRole::Character;
        // The face is handed on as `previous`. It is null after a line feed, a placeholder or half
        // a pair, so a mark that follows one of these looks for a face of its own.
        face = hasGlyph ? FaceFor(character, std::u16string_view(m_Plain).substr(end), face, fonts) : nullptr;
        for (; i < end; ++i) PlainUnit(i).glyphStyle.face = face;
    }
}

void ShapedText::ShapeRuns() {
    const int length = static_cast<int>(m_Plain.size());
    for (int start = 0, end = 0; start < length; start = end) {
        // Colour is not part of the glyph style, so a change of colour alone does not end a run,
        // and letters can still join across it.
        const GlyphStyle style = PlainUnit(start).glyphStyle;
        while (end < length && PlainUnit(end).glyphStyle == style) ++end;
        if (!style.face) continue;

        const std::vector<ShapedGlyph> glyphs = style.face->Shape(m_Plain, start, end - start, style);
        for (size_t first = 0, next = 0; first < glyphs.size(); first = next) {
            while (next < glyphs.size() && glyphs[next].cluster == glyphs[first].cluster) ++next;
            // Clusters are plain indices. With clusters 0, 0, 2 and a run that ends at 5, the
            // first two glyphs belong to units 0 and 1, the third to units 2 to 4.
            const int clusterEnd = next < glyphs.size() ? glyphs[next].cluster : end;
            ShareOutCluster(std::span(glyphs).subspan(first, next - first), clusterEnd);
        }
    }
}

/// Each unit has one quad, so the cluster's units take a glyph each and the last of them takes all that remain.
void ShapedText::ShareOutCluster(std::span<const ShapedGlyph> glyphs, int plainEnd) {
    int plainIndex = glyphs.front().cluster;
    for (const ShapedGlyph& glyph : glyphs) {
        ShapedUnit& unit = PlainUnit(plainIndex);
        if (unit.glyphCount++ == 0) unit.firstGlyph = static_cast<int>(m_Glyphs.size());
        // A unit draws all its glyphs from one pen position, so each is moved on by the advances
        // of those before it: after an advance of 10, an offset of -3 becomes 7.
        m_Glyphs.push_back({glyph.placed.id, glyph.placed.x + unit.advance, glyph.placed.y});
        unit.advance += glyph.advance;

        // The second half of a pair is passed over and keeps no glyph. The index only moves
        // forward, so the glyphs of one unit lie side by side in `m_Glyphs`.
        const int next = plainIndex + (IsHighSurrogate(unit.code) ? 2 : 1);
        if (next < plainEnd) plainIndex = next;
    }
}

}  // namespace engine
