/*
 * Cuts a rectangle out of a texture and converts it from pixels to texture coordinates and to
 * units. The constructor refuses a rectangle that leaves the texture or a scale that is not
 * positive, so the getters divide without checks. Both UV getters go through `ToUV`, which uses
 * the texture size noted at construction.
 */
#include "platform/render/textures/sprite.h"

#include "platform/base/error.h"

namespace engine {

Sprite::Sprite(Ref<Texture> texture, const SpriteShape& shape)
    : m_Texture(texture), m_Shape(shape), m_TextureSize(texture->GetWidth(), texture->GetHeight()) {
    const Rect& rect = shape.rect;
    const bool liesOnTexture = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                               rect.XMax() <= m_TextureSize.x && rect.YMax() <= m_TextureSize.y;
    if (!liesOnTexture) {
        throw Error("a sprite of {0} x {1} at ({2}, {3}) does not lie on texture {4}", rect.width, rect.height, rect.x,
                    rect.y, texture->GetName());
    }
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(shape.pixelsPerUnit > 0)) throw Error("a sprite cannot have {0} pixels per unit", shape.pixelsPerUnit);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, const SpriteShape& shape) {
    return CreateAsset<Sprite>(texture, shape);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture) {
    return Create(texture, {.rect = Rect(0, 0, texture->GetWidth(), texture->GetHeight())});
}

Rect Sprite::GetOuterUV() const {
    return ToUV(m_Shape.rect);
}

Rect Sprite::GetInnerUV() const {
    const auto [left, bottom, right, top] = m_Shape.border;
    // A 100 x 100 sprite at (0, 0) with border (10, 20, 10, 20) leaves (10, 20) to (90, 80).
    return ToUV(Rect::MinMax(m_Shape.rect.Min() + Vector2(left, bottom), m_Shape.rect.Max() - Vector2(right, top)));
}

Rect Sprite::GetLocalRect() const {
    const Vector2 size = m_Shape.rect.Size() / m_Shape.pixelsPerUnit;
    // The pivot becomes the origin: 200 x 100 pixels at 100 per unit with a central pivot give
    // position (-1, -0.5) and size (2, 1).
    return {-Vector2::Scale(size, m_Shape.pivot), size};
}

Rect Sprite::ToUV(Rect pixels) const {
    const Vector2 texel(1 / m_TextureSize.x, 1 / m_TextureSize.y);
    return {Vector2::Scale(pixels.Min(), texel), Vector2::Scale(pixels.Size(), texel)};
}

}  // namespace engine
