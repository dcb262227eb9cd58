#include "platform/text/font.h"

#include "platform/base/single.h"
#include "platform/base/utf16.h"
#include "platform/text/fonts/font_stack.h"

namespace engine {
namespace {

struct DefaultFont {
    Ref<Font> font;
};

}  // namespace

Ref<Font> Font::Default() {
    Ref<Font>& font = Single<DefaultFont>().font;
    if (!font) {
        font = CreateAsset<Font>(FontStack::System());
        font->SetName("Default");
    }
    return font;
}

Ref<Font> Font::Create(const std::string& name, ByteView file) {
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    const Ref<Font> font = CreateAsset<Font>(std::make_shared<FontStack>(std::make_shared<FontFace>(name, bytes)));
    font->SetName(name);
    return font;
}

bool Font::HasCharacter(char32_t character) const {
    return IsHighSurrogate(character) || IsLowSurrogate(character) || m_Stack->FindFace(character);
}

}  // namespace engine
