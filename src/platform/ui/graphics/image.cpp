/*
 * Gives the base graphic a sprite's texture, size and mesh. Texture, native size, preferred size
 * and mesh all start from `GetShownSprite`, so an override sprite replaces the usual one in all of
 * them. `DescribeMesh` gathers the area, texture coordinates and borders in canvas units, and
 * `FillMesh` hands them to the builder for the image type.
 */
#include "platform/ui/graphics/image.h"

namespace engine {
namespace {

const RegisterComponent<Image> kImageType("Image");

constexpr float kDefaultPixelsPerUnit = 100;

/// The largest part of `area` that has the shape of `size`, placed by the pivot.
Rect FitAspect(const Rect& area, Vector2 size, Vector2 pivot) {
    // Without this, an empty sprite size would divide by zero below.
    if (size.x <= 0 || size.y <= 0) return area;
    // The smaller ratio wins, so that both sides fit. A 50 by 50 sprite in a 200 by 100 area has
    // ratios 4 and 2 and becomes 100 by 100; a pivot of 0.5 leaves 50 on either side.
    const Vector2 fitted = size * std::min(area.width / size.x, area.height / size.y);
    return {area.Min() + Vector2::Scale(area.Size() - fitted, pivot), fitted};
}

Vector2 BorderSize(const Sprite& sprite) {
    const Vector4 border = sprite.GetBorder();
    return {border.x + border.z, border.y + border.w};
}

}  // namespace

EnumNames NamesOf(ImageType) {
    using enum ImageType;
    return {{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}, {"Filled", Filled}};
}

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>()
        .Add("sprite", &Image::m_Sprite)
        .Add("imageType", &Image::m_Type)
        .Add("preserveAspect", &Image::m_PreservesAspect)
        .Add("fillCenter", &Image::m_FillsCenter)
        .Add("fillMethod", &Image::m_FillMethod)
        .Add("fillAmount", &Image::m_FillAmount)
        .Add("fillOrigin", &Image::m_FillOrigin)
        .Add("fillClockwise", &Image::m_FillsClockwise);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    // The sprite decides the preferred size and the texture as well as the vertices, so a new mesh
    // alone isn't enough.
    if (Change(m_Sprite, sprite)) SetAllDirty();
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
    if (Change(m_OverrideSprite, sprite)) SetAllDirty();
}

void Image::SetImageType(ImageType type) {
    if (Change(m_Type, type)) SetAllDirty();
}

float Image::GetPixelsPerUnit() const {
    const Ref<Sprite> sprite = GetShownSprite();
    const Canvas* canvas = GetCanvas();
    const float own = sprite ? sprite->GetPixelsPerUnit() : kDefaultPixelsPerUnit;
    // A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 of its
    // pixels span 32 canvas units.
    return own / (canvas ? canvas->GetReferencePixelsPerUnit() : kDefaultPixelsPerUnit);
}

Ref<Texture> Image::GetMainTexture() const {
    const Ref<Sprite> sprite = GetShownSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
    if (const Ref<Sprite> sprite = GetShownSprite()) SetFixedSize(sprite->GetRect().Size() / GetPixelsPerUnit());
}

float Image::GetPreferredSize(int axis) {
    const Ref<Sprite> sprite = GetShownSprite();
    if (!sprite) return 0;
    // The middle of these types can shrink to nothing, so they ask only for their borders. A
    // sprite 64 pixels wide with borders of 10 asks for 20 when sliced and 64 when simple, at one
    // pixel per unit.
    const bool stretches = m_Type == ImageType::Sliced || m_Type == ImageType::Tiled;
    return (stretches ? BorderSize(*sprite) : sprite->GetRect().Size())[axis] / GetPixelsPerUnit();
}

ImageMesh Image::DescribeMesh() const {
    ImageMesh shape{.area = GetPixelAdjustedRect(), .color = Color32(GetColor()), .hasCenter = m_FillsCenter};
    const Ref<Sprite> sprite = GetShownSprite();
    if (!sprite) return shape;

    shape.outerUv = sprite->GetOuterUV();
    shape.innerUv = sprite->GetInnerUV();
    // Converted here because the area it is cut from is in canvas units too.
    shape.border = sprite->GetBorder() / GetPixelsPerUnit();
    if (m_PreservesAspect && (m_Type == ImageType::Simple || m_Type == ImageType::Filled)) {
        shape.area = FitAspect(shape.area, sprite->GetRect().Size(), rectTransform().GetPivot());
    }
    return shape;
}

void Image::FillMesh(VertexBuilder& mesh) {
    const ImageMesh shape = DescribeMesh();
    const Ref<Sprite> sprite = GetShownSprite();
    if (m_Type == ImageType::Filled) {
        shape.AddFilled(mesh, {m_FillMethod, m_FillOrigin, m_FillAmount, m_FillsClockwise});
    } else if (m_Type == ImageType::Sliced) {
        shape.AddSliced(mesh);
    } else if (m_Type == ImageType::Tiled && sprite) {
        // One tile is the sprite without its borders: 44 units for 64 pixels with borders of 10,
        // at one pixel per unit. Without a sprite there is no tile size, so a tiled image is drawn
        // as a simple one.
        shape.AddTiled(mesh, (sprite->GetRect().Size() - BorderSize(*sprite)) / GetPixelsPerUnit());
    } else {
        shape.AddSimple(mesh);
    }
}

}  // namespace engine
