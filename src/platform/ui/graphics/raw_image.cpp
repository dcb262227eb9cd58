/*
 * Draws one quad over the graphic's rectangle with a chosen part of a texture; a new texture
 * dirties the material, a new UV rectangle only the vertices.
 */
#include "platform/ui/graphics/raw_image.h"

namespace engine {
namespace {

const RegisterComponent<RawImage> kRawImageType("RawImage");

}  // namespace

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Include<Graphic>().Add("texture", &RawImage::m_Texture).Add("uvRect", &RawImage::m_UvRect);
}

void RawImage::SetTexture(Ref<Texture> texture) {
    if (Change(m_Texture, texture)) SetMaterialDirty();
}

void RawImage::SetUvRect(Rect uv) {
    if (Change(m_UvRect, uv)) SetVerticesDirty();
}

// Sizes to the visible part: a 256 by 128 texture with a UV width of 0.5 and height of 1 gives 128
// by 128.
void RawImage::SetNativeSize() {
    if (!m_Texture) return;
    SetFixedSize(
        {Mathf::Round(m_Texture->GetWidth() * m_UvRect.width), Mathf::Round(m_Texture->GetHeight() * m_UvRect.height)});
}

void RawImage::FillMesh(VertexBuilder& mesh) {
    mesh.AddRect(GetPixelAdjustedRect(), Color32(GetColor()), m_UvRect);
}

}  // namespace engine
