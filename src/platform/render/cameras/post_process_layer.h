#pragma once

#include "platform/base/math/color.h"
#include "platform/render/cameras/image_effect.h"

namespace engine {

/// Grades the colours of a camera's picture and darkens its corners. The defaults change nothing.
class PostProcessLayer : public ImageEffect {
public:
    static void Describe(Fields<PostProcessLayer>& fields);

    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) override;

    Color tint = Color::White();
    float contrast = 1;
    float saturation = 1;
    float vignette = 0;  // 1 makes the corners black
};

}  // namespace engine
