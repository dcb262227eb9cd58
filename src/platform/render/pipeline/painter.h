#pragma once

#include "platform/render/pipeline/uniform_writer.h"
#include "platform/render/textures/render_texture.h"

namespace engine {

/// Where a pass draws, and from where it looks.
struct View {
    /// The whole target, with a world that is counted in its pixels.
    static View OfPixels(const RenderTexture& target);

    const RenderTexture* target = nullptr;
    PixelRect viewport;
    Matrix4x4 worldToView;
    Matrix4x4 worldToClip;
    Vector3 eye;
    Matrix4x4 worldToProjector;
};

/// Turns draw calls into the device's commands.
class Painter {
public:
    explicit Painter(const View& view);

    /// Depth and stencil, and the colour too when one is given.
    void Clear(const std::optional<Color>& color) const;
    /// Every pass of `shader`, or of the material's own. A failure is logged and ends only this call.
    void Draw(const DrawCall& call, const Shader* shader = nullptr) const;
    /// Magenta when the shader is missing or broken. Throws when there is no such pass.
    void DrawPass(const DrawCall& call, const Shader* shader, int pass) const;

private:
    void WriteView(const gl::Program& program) const;
    /// The box that the call's clip rectangle covers on the target.
    std::optional<PixelRect> ScissorOf(const DrawCall& call) const;

    View m_View;
};

}  // namespace engine
