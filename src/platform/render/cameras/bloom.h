#pragma once

#include "platform/render/cameras/image_effect.h"

namespace engine {

/// Makes bright parts of a camera's picture glow.
class Bloom : public ImageEffect {
public:
    static void Describe(Fields<Bloom>& fields);

    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) override;

    float threshold = 0.75F;  // what is darker does not glow
    float intensity = 0.6F;
    float blurSize = 1;
};

}  // namespace engine
