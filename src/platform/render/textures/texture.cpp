/*
 * Keeps the size and sampling modes that textures share and hands the modes to OpenGL ES.
 * `ApplySampling` acts on whatever is bound to `GL_TEXTURE_2D`, so a subclass must bind its own
 * texture first.
 */
#include "platform/render/textures/texture.h"

#include <GLES3/gl3.h>

namespace engine {

EnumNames NamesOf(FilterMode) {
    return {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}};
}

EnumNames NamesOf(TextureWrap) {
    return {{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}};
}

Texture::Texture(int width, int height) {
    SetSize(width, height);
}

void Texture::SetSize(int width, int height) {
    // Comes before the writes, so that if the check throws, the old size stays.
    CheckTextureSize(width, height);
    m_Width = width;
    m_Height = height;
}

void Texture::ApplySampling(bool hasMipmaps) const {
    const bool isSmooth = filterMode != FilterMode::Point;
    const GLint filter = isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = isSmooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // A mipmap filter on a texture without mipmaps would make it incomplete, and it would sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
