/*
 * Registers font files as an asset type and builds fonts, which are stacks of faces. A font from a
 * file puts its own face before the system's, and the default font uses the shared system stack
 * itself.
 */
#include "platform/text/font.h"

#include "platform/assets/asset_type.h"
#include "platform/base/single.h"
#include "platform/base/utf16.h"
#include "platform/text/fonts/font_stack.h"

namespace engine {
namespace {

struct DefaultFont {
    Ref<Font> font;
};

void LoadFont(AssetFile& file) {
    file.Add(Font::Create(file.GetSource(), file.GetBytes()), file.GetName());
}

const RegisterAssetType<Font> kFontFiles({".ttf", ".otf", ".ttc"}, LoadFont);

}  // namespace

Ref<Font> Font::Default() {
    // This refers to the shared slot, so the assignment below fills it for later calls.
    Ref<Font>& font = Single<DefaultFont>().font;
    if (!font) {
        font = CreateAsset<Font>(FontStack::System());
        font->SetName("Default");
    }
    return font;
}

Ref<Font> Font::Create(const std::string& name, ByteView file) {
    const Ref<Font> font =
        CreateAsset<Font>(std::make_shared<FontStack>(std::make_shared<FontFace>(name, AsText(file))));
    font->SetName(name);
    return font;
}

bool Font::HasCharacter(char32_t character) const {
    // Surrogates are answered first, so half a pair never sends the search through the faces.
    return IsHighSurrogate(character) || IsLowSurrogate(character) || m_Stack->FindFace(character);
}

}  // namespace engine
