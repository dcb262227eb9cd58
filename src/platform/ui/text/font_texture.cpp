/*
 * Copies the changed rows of the glyph atlas into one texture whenever that texture is asked for,
 * and passes the atlas's rebuilt signal on to the registered texts.
 */
#include "platform/ui/text/font_texture.h"

#include "platform/base/single.h"
#include "platform/text/fonts/glyph_atlas.h"
#include "platform/ui/text/text.h"

namespace engine {

FontTexture::FontTexture() : m_AtlasRebuilt(Single<GlyphAtlas>().onRebuilt.Connect([this] { NotifyUsers(); })) {}

Ref<Texture2D> FontTexture::Get() {
    GlyphAtlas& atlas = Single<GlyphAtlas>();
    const int size = atlas.GetSize();
    GlyphAtlas::RowRange rows = atlas.TakeChangedRows();
    if (!m_Texture) {
        m_Texture = Texture2D::Create(size, size);
        m_Texture->SetName("Glyphs");
        // A new texture holds no glyphs, so it takes all rows, whatever the atlas reports as
        // changed.
        rows = {0, size};
    }
    if (rows.count == 0) return m_Texture;

    if (m_Texture->GetWidth() != size) m_Texture->Resize(size, size);
    const auto pixels = atlas.GetPixels().subspan(rows.first * size, rows.count * size);
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes());
    m_Texture->SetRegion({0, rows.first, size, rows.count}, bytes);
    return m_Texture;
}

void FontTexture::AddUser(Text& text) {
    m_Users[text.GetInstanceID()] = text;
}

void FontTexture::RemoveUser(const Text& text) {
    m_Users.erase(text.GetInstanceID());
}

void FontTexture::NotifyUsers() {
    // Walks a copy, since a notified text may add or remove users and so invalidate an iterator
    // into `m_Users`.
    for (const auto& [id, text] : std::unordered_map(m_Users)) {
        if (text) text->OnFontTextureRebuilt();
    }
}

}  // namespace engine
