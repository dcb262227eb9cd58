#pragma once

#include "platform/base/enum_names.h"
#include "platform/render/textures/bitmap.h"
#include "platform/scene/asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

EnumNames NamesOf(FilterMode);
EnumNames NamesOf(TextureWrap);

/// A picture that shaders sample. Coordinates run from 0 to 1, from the bottom left.
class Texture : public Asset {
public:
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

    /// Brings the device's copy up to date and binds it to the active texture unit.
    virtual void Bind() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrap wrapMode = TextureWrap::Clamp;

protected:
    Texture(int width, int height);

    void SetSize(int width, int height);
    /// Gives the bound texture this one's filter and wrap modes.
    void ApplySampling(bool hasMipmaps) const;

private:
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace engine
