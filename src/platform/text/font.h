#pragma once

#include <memory>

#include "platform/base/bytes.h"
#include "platform/scene/asset.h"

namespace engine {

class FontStack;

/// A typeface for texts. The system's fonts draw whatever it lacks.
class Font : public Asset {
public:
    explicit Font(std::shared_ptr<FontStack> stack) : m_Stack(std::move(stack)) {}

    /// The system's fonts alone.
    static Ref<Font> Default();
    /// From a TrueType or OpenType file. Throws `ContentError` naming it.
    static Ref<Font> Create(const std::string& name, ByteView file);

    /// Half a surrogate pair counts as present, so that text can be checked unit by unit.
    bool HasCharacter(char32_t character) const;
    const std::shared_ptr<FontStack>& GetStack() const { return m_Stack; }

private:
    std::shared_ptr<FontStack> m_Stack;
};

}  // namespace engine
