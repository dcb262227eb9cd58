#pragma once

#include "platform/render/gl/gl_handle.h"
#include "platform/render/textures/texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, R8 };

EnumNames NamesOf(RenderTextureFormat);

struct RenderTextureSettings {
    int width = 0;
    int height = 0;
    int depthBits = 0;  // above 0 gives a depth and a stencil buffer
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    int antiAliasing = 1;  // samples a pixel

    bool operator==(const RenderTextureSettings&) const = default;
};

/// A texture that cameras and blits draw into. It starts clear, and takes device memory when first used.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(const RenderTextureSettings& settings);

    static Ref<RenderTexture> Create(const RenderTextureSettings& settings);
    /// From a pool, so it may hold an old picture. Give it back with `ReleaseTemporary`.
    static Ref<RenderTexture> GetTemporary(const RenderTextureSettings& settings);
    static void ReleaseTemporary(Ref<RenderTexture> texture);

    const RenderTextureSettings& GetSettings() const { return m_Settings; }
    bool IsCreated() const { return static_cast<bool>(m_Framebuffer); }
    /// Frees the device memory; the texture is clear when next used.
    void Release();
    /// What was drawn so far. See `Graphics::Capture` for a camera's target in a run that draws on demand.
    Bitmap ReadBack() const;

    void Bind() const override;
    /// Makes it the target of the next draws.
    void BindAsTarget() const;
    /// Makes its finished picture the framebuffer that is read.
    void BindAsSource() const;

private:
    void Allocate() const;
    void Resolve() const;

    RenderTextureSettings m_Settings;
    mutable gl::Handle m_Texture;
    mutable gl::Handle m_Framebuffer;
    mutable gl::Handle m_DepthBuffer;
    mutable gl::Handle m_SampleBuffer;
    mutable gl::Handle m_SampleFramebuffer;
    mutable bool m_HasUnresolvedSamples = false;
};

}  // namespace engine
