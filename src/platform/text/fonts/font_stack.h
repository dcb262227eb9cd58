#pragma once

#include <memory>
#include <vector>

#include "platform/text/fonts/font_face.h"

namespace engine {

/// Faces in order of preference: a character is drawn by the first that has it.
class FontStack {
public:
    /// The installed fonts: Latin and Vietnamese, Thai, both Chinese scripts, emoji and symbols.
    FontStack();
    /// `face`, and the system's for what it lacks.
    explicit FontStack(std::shared_ptr<FontFace> face);

    static const std::shared_ptr<FontStack>& System();

    /// Null when no face has the character.
    FontFace* FindFace(char32_t character) const;
    /// The same, preferring a coloured picture.
    FontFace* FindEmojiFace(char32_t character) const;
    /// Draws the box that stands for a missing character.
    FontFace& GetFirstFace() const { return *m_Faces.front(); }

private:
    std::vector<std::shared_ptr<FontFace>> m_Faces;
};

}  // namespace engine
