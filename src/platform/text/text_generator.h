#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math/vector3.h"
#include "platform/text/text_settings.h"

namespace engine {

class TextLayout;

struct TextVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;  // in the glyph atlas
};

struct TextCharacter {
    Vector2 caret;  // just before the unit, at the top of its line
    float width = 0;
};

struct TextLine {
    int startIndex = 0;
    float top = 0;
    float height = 0;
};

/// Lays a text out and makes its quads. Indices count UTF-16 units, tags included; positions are pixels, y up from
/// the pivot.
class TextGenerator {
public:
    static constexpr int kVerticesPerUnit = 4;

    void Populate(std::string_view text, const TextSettings& settings);

    /// Four for each visible unit (top left, top right, bottom right, bottom left), then four that are never drawn.
    /// A unit that draws nothing has all four at the pen.
    const std::vector<TextVertex>& GetVertices() const { return m_Vertices; }
    /// One for each visible unit, then one for the place after the last.
    const std::vector<TextCharacter>& GetCharacters() const { return m_Characters; }
    const std::vector<TextLine>& GetLines() const { return m_Lines; }
    /// The text's length when nothing is truncated.
    int GetVisibleCount() const { return m_VisibleCount; }
    /// The font size that was used, which best fit chooses.
    int GetFontSize() const { return m_FontSize; }
    /// The line that the unit at `index` is on; the last line for an index beyond it.
    int LineOf(int index) const;

    /// The width of the longest line when nothing wraps.
    static float GetPreferredWidth(std::string_view text, TextSettings settings);
    /// The height of all the lines at the width of the settings' extents.
    static float GetPreferredHeight(std::string_view text, TextSettings settings);

private:
    void Place(const TextLayout& layout, const TextSettings& settings);
    void PlaceLine(const TextLayout& layout, int lineIndex, Vector2& caret);

    std::vector<TextVertex> m_Vertices;
    std::vector<TextCharacter> m_Characters;
    std::vector<TextLine> m_Lines;
    int m_VisibleCount = 0;
    int m_FontSize = 0;
};

}  // namespace engine
