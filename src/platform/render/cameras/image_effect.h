#pragma once

#include "platform/render/textures/render_texture.h"
#include "platform/scene/component.h"

namespace engine {

/// Changes the finished picture of the camera on its object, while enabled. Several run in the components' order.
class ImageEffect : public Component {
public:
    /// The two textures have one size. It must not change the scene.
    virtual void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) = 0;
};

}  // namespace engine
