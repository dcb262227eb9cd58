/*
 * Keeps ordered lists of faces and searches them from the front. The system's list is made once,
 * and stacks with a face of their own copy its pointers, so an installed font is opened at most
 * once however many stacks hold it. A search opens files as it reaches them and stops at the first
 * match.
 */
#include "platform/text/fonts/font_stack.h"

#include "platform/base/single.h"

namespace engine {
namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype";
constexpr const char* kSystemFonts[] = {
    "noto/NotoSans-Regular.ttf",         "noto/NotoSansThai-Regular.ttf",    "wqy/wqy-microhei.ttc",
    "noto/NotoSansSymbols2-Regular.ttf", "noto/NotoSansSymbols-Regular.ttf", "noto/NotoColorEmoji.ttf",
};

struct SystemFonts {
    std::shared_ptr<FontStack> stack = std::make_shared<FontStack>();
};

}  // namespace

FontStack::FontStack() {
    for (const char* file : kSystemFonts) {
        // Stores paths alone; no font is read here.
        m_Faces.push_back(std::make_shared<FontFace>(std::filesystem::path(kSystemFontFolder) / file));
    }
}

FontStack::FontStack(std::shared_ptr<FontFace> face) : m_Faces(System()->m_Faces) {
    m_Faces.insert(m_Faces.begin(), std::move(face));
}

const std::shared_ptr<FontStack>& FontStack::System() {
    return Single<SystemFonts>().stack;
}

FontFace* FontStack::FindFace(char32_t character) const {
    for (const auto& face : m_Faces) {
        if (face->HasGlyph(character)) return face.get();
    }
    return nullptr;
}

FontFace* FontStack::FindEmojiFace(char32_t character) const {
    for (const auto& face : m_Faces) {
        // Asking for colour opens the face as well, so this search may open plain fonts that stand
        // before the coloured one.
        if (face->IsColored() && face->HasGlyph(character)) return face.get();
    }
    return FindFace(character);
}

}  // namespace engine
