/*
 * Caches drawn glyphs in one square of pixels and tells where each lies. Get looks up a key of
 * style and placed glyphs; on a miss it draws them as one image, and Add reserves a place on a
 * shelf and copies the pixels there. When no shelf has room, MakeRoom doubles the square or
 * empties it, raises the generation and tells the listeners. Changed rows gather into one range
 * until TakeChangedRows hands it over.
 */
#include "platform/text/fonts/glyph_atlas.h"

#include "platform/text/fonts/font_face.h"
#include "platform/text/fonts/glyph_drawing.h"

#include "platform/scene/time.h"

namespace engine {
namespace {

constexpr int kGap = 2;  // keeps filtering from reaching a neighbour
constexpr int kShelfStep = 4;
constexpr Color32 kBlank(255, 255, 255, 0);

// Each number fills one unit of the key, so neighbouring numbers cannot run together. The size is
// shifted by two bits to leave room for the flags: 20 pixels in bold gives 20 * 4 + 2 = 82.
std::u32string KeyOf(const GlyphStyle& style, std::span<const PlacedGlyph> glyphs) {
    std::u32string key;
    key += style.face->GetId();
    key += style.pixelSize * 4 + style.isBold * 2 + style.isItalic;
    for (const PlacedGlyph& glyph : glyphs) {
        key += glyph.id;
        key += glyph.x;
        key += glyph.y;
    }
    return key;
}

GlyphImage DrawTogether(const GlyphStyle& style, std::span<const PlacedGlyph> glyphs) {
    std::vector<GlyphImage> images;
    for (const PlacedGlyph& glyph : glyphs) {
        GlyphImage image = style.face->Draw(glyph.id, style);
        image.left += glyph.x;
        image.bottom += glyph.y;
        // Images without pixels are dropped, so a lone visible glyph needs no merging.
        if (!image.pixels.empty()) images.push_back(std::move(image));
    }
    return images.size() == 1 ? std::move(images.front()) : MergeGlyphImages(images);
}

}  // namespace

AtlasGlyph GlyphAtlas::Get(const GlyphStyle& style, std::span<const PlacedGlyph> glyphs) {
    std::u32string key = KeyOf(style, glyphs);
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) return found->second;
    // Add may empty m_Glyphs to make room, so the entry is stored afterwards. Empty results are
    // stored too, which spares drawing a space again.
    const AtlasGlyph added = Add(DrawTogether(style, glyphs));
    m_Glyphs.emplace(std::move(key), added);
    return added;
}

AtlasGlyph GlyphAtlas::Add(const GlyphImage& image) {
    // An image of up to 2048 pixels a side fits an empty atlas of the largest size, gaps included,
    // so the loop below comes to an end.
    if (image.pixels.empty() || std::max(image.width, image.height) > kLargestSize / 2) return {};
    std::optional<Vector2> corner;
    while (!(corner = Reserve(image.width + kGap, image.height + kGap))) {
        if (!MakeRoom()) return {};
    }

    const int left = static_cast<int>(corner->x);
    const int bottom = static_cast<int>(corner->y);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&image.pixels[y * image.width], image.width, &m_Pixels[(bottom + y) * m_Size + left]);
    }
    MarkChanged(bottom, bottom + image.height);
    return {Rect(image.left, image.bottom, image.width, image.height), *corner};
}

std::optional<Vector2> GlyphAtlas::Reserve(int width, int height) {
    // Rounds up to a multiple of 4, so glyphs of nearly the same height share a shelf: 21 rows and
    // the gap make 23, which becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_Shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.usedWidth + width <= m_Size;
    });
    if (shelf == m_Shelves.end()) {
        // New shelves are added at the end of the list, so the last one is the topmost. The first
        // starts at kGap, which leaves the corner at (0, 0) blank.
        const int y = m_Shelves.empty() ? kGap : m_Shelves.back().y + m_Shelves.back().height;
        if (y + shelfHeight > m_Size || kGap + width > m_Size) return std::nullopt;
        shelf = m_Shelves.insert(shelf, {y, shelfHeight, kGap});
    }
    const Vector2 corner(shelf->usedWidth, shelf->y);
    shelf->usedWidth += width;
    return corner;
}

bool GlyphAtlas::MakeRoom() {
    if (m_Size < kLargestSize) {
        Grow();
    } else {
        // Texts that do not fit together would otherwise push one another out for ever. Their last glyphs stay blank.
        const int frame = Time::GetFrameCount();
        // Notes the frame and compares it with the one before in one step: a second emptying in
        // the same frame is refused.
        if (std::exchange(m_LastEmptiedFrame, frame) == frame) return false;
        StartAfresh(m_Size);
    }
    // Raised before the signal, so listeners already see the new generation.
    ++m_Generation;
    onRebuilt.Fire();
    return true;
}

void GlyphAtlas::Grow() {
    const int size = m_Size * 2;
    std::vector pixels(size * size, kBlank);
    // Rows keep their pixel positions, so shelves and stored glyphs stay valid. Texture
    // coordinates do not, as they are divided by the new size.
    for (int y = 0; y < m_Size; ++y) std::copy_n(&m_Pixels[y * m_Size], m_Size, &pixels[y * size]);
    m_Pixels = std::move(pixels);
    m_Size = size;
    MarkChanged(0, size);
}

void GlyphAtlas::StartAfresh(int size) {
    m_Size = size;
    m_Pixels.assign(size * size, kBlank);
    m_Shelves.clear();
    m_Glyphs.clear();
    MarkChanged(0, size);
}

void GlyphAtlas::MarkChanged(int firstRow, int endRow) {
    // Widens the waiting range to cover both: rows 0 to 10 and 50 to 60 become 0 to 60.
    if (m_ChangedRows.count > 0) {
        endRow = std::max(endRow, m_ChangedRows.first + m_ChangedRows.count);
        firstRow = std::min(firstRow, m_ChangedRows.first);
    }
    m_ChangedRows = {firstRow, endRow - firstRow};
}

GlyphAtlas::RowRange GlyphAtlas::TakeChangedRows() {
    return std::exchange(m_ChangedRows, {});
}

}  // namespace engine
