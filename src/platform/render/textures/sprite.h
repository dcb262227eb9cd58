#pragma once

#include "platform/base/math.h"
#include "platform/render/textures/texture.h"

namespace engine {

/// Where a sprite lies on its texture and how it is placed.
struct SpriteShape {
    Rect rect;                     // pixels from the bottom left
    Vector2 pivot = {0.5F, 0.5F};  // 0..1 across `rect`
    float pixelsPerUnit = 100;
    Vector4 border;  // of the nine slices, in pixels: left, bottom, right, top
};

/// A rectangle of a texture of either kind.
class Sprite : public Asset {
public:
    /// Throws when the shape does not lie on the texture.
    Sprite(Ref<Texture> texture, const SpriteShape& shape);

    static Ref<Sprite> Create(Ref<Texture> texture, const SpriteShape& shape);
    /// The whole texture, with the pivot at its centre.
    static Ref<Sprite> Create(Ref<Texture> texture);

    Ref<Texture> GetTexture() const { return m_Texture; }
    const SpriteShape& GetShape() const { return m_Shape; }
    Rect GetRect() const { return m_Shape.rect; }
    Vector2 GetPivot() const { return m_Shape.pivot; }
    float GetPixelsPerUnit() const { return m_Shape.pixelsPerUnit; }
    Vector4 GetBorder() const { return m_Shape.border; }

    /// Texture coordinates of the whole sprite, and of its middle slice.
    Rect GetOuterUV() const;
    Rect GetInnerUV() const;
    /// In units, around the pivot.
    Rect GetLocalRect() const;

private:
    Rect ToUV(Rect pixels) const;

    Ref<Texture> m_Texture;
    SpriteShape m_Shape;
    Vector2 m_TextureSize;
};

}  // namespace engine
