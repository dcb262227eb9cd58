#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/render/pipeline/draw_queue.h"
#include "platform/render/pipeline/painter.h"

namespace engine {

/// One drawing of one camera: clearing, opaque objects, the sky, projectors, the rest, and its image effects.
class CameraPass {
public:
    CameraPass(const Camera& camera, const Ref<RenderTexture>& target);

    void Run();

private:
    using Entries = std::span<const DrawQueue::Entry* const>;

    void DrawDepthTexture(Entries opaque) const;
    void Clear() const;
    void DrawObjects(Entries entries) const;
    void DrawSky() const;
    void DrawProjectors(Entries opaque) const;
    void ApplyImageEffects() const;
    bool IsReplaced(const Material& material, const Shader& replacement) const;

    const Camera& m_Camera;
    Ref<RenderTexture> m_Target;
    View m_View;
};

}  // namespace engine
