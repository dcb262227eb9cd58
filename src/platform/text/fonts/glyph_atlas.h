#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/base/math/rect.h"
#include "platform/base/signal.h"
#include "platform/text/fonts/glyph.h"

namespace engine {

/// Where a glyph is in the atlas and where it goes on the page, both in pixels.
struct AtlasGlyph {
    Rect bounds;  // from the pen; of no size for a glyph that draws nothing
    Vector2 atlasCorner;
};

/// The one square picture that holds the glyphs in use, of every face and size. It starts small, doubles when it is
/// full, and at its largest starts afresh. Rows run from the bottom; the corner at (0, 0) stays transparent.
class GlyphAtlas {
public:
    static constexpr int kFirstSize = 512;
    static constexpr int kLargestSize = 4096;

    struct RowRange {
        int first = 0;
        int count = 0;
    };

    GlyphAtlas() { StartAfresh(kFirstSize); }

    /// The glyphs as one picture, drawn on first use.
    AtlasGlyph Get(const GlyphStyle& style, std::span<const PlacedGlyph> glyphs);

    int GetSize() const { return m_Size; }
    std::span<const Color32> GetPixels() const { return m_Pixels; }
    /// The rows that changed since the last call.
    RowRange TakeChangedRows();
    /// Rises whenever earlier texture coordinates stop being true.
    int GetGeneration() const { return m_Generation; }

    /// Fired when the generation rises, in the midst of a layout: listeners only mark themselves for a new one.
    Signal<> onRebuilt;

private:
    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    AtlasGlyph Add(const GlyphImage& image);
    std::optional<Vector2> Reserve(int width, int height);
    /// False when there is none to be had in this frame.
    bool MakeRoom();
    void Grow();
    void StartAfresh(int size);
    void MarkChanged(int firstRow, int endRow);

    int m_Size = 0;
    int m_Generation = 0;
    int m_LastEmptiedFrame = -1;
    std::vector<Color32> m_Pixels;
    std::vector<Shelf> m_Shelves;
    std::unordered_map<std::u32string, AtlasGlyph> m_Glyphs;
    RowRange m_ChangedRows;
};

}  // namespace engine
