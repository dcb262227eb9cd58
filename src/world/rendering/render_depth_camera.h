#pragma once

#include "platform/render/materials/shader.h"
#include "platform/scene/common.h"

/// Makes its object's camera produce a depth texture of a quarter of its size.
class RenderDepthCamera : public Component {
public:
    static void Describe(Fields<RenderDepthCamera>& fields);

    Ref<engine::Shader> replaceShader;  // may be none

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};
