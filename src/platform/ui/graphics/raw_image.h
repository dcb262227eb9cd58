#pragma once

#include "platform/ui/graphics/graphic.h"

namespace engine {

/// Shows a texture of any kind, such as what a camera renders.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    Ref<Texture> GetTexture() const { return m_Texture; }
    void SetTexture(Ref<Texture> texture);
    Rect GetUvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv);

    Ref<Texture> GetMainTexture() const override { return m_Texture; }
    void SetNativeSize() override;

protected:
    void FillMesh(VertexBuilder& mesh) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace engine
