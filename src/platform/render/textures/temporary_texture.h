#pragma once

#include "platform/render/textures/render_texture.h"

namespace engine {

/// Borrows a render texture from the pool for one scope.
class TemporaryTexture {
public:
    explicit TemporaryTexture(const RenderTextureSettings& settings)
        : m_Texture(RenderTexture::GetTemporary(settings)) {}
    TemporaryTexture(const TemporaryTexture&) = delete;
    TemporaryTexture& operator=(const TemporaryTexture&) = delete;
    ~TemporaryTexture() { RenderTexture::ReleaseTemporary(m_Texture); }

    const Ref<RenderTexture>& Get() const { return m_Texture; }

private:
    Ref<RenderTexture> m_Texture;
};

}  // namespace engine
