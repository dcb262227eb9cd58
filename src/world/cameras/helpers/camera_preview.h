#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

/// Shows what a camera sees in the raw image of its object.
class CameraPreview : public Component {
public:
    static void Describe(Fields<CameraPreview>& fields);

    /// Ignores none.
    void SetCamera(const Ref<engine::Camera>& camera);

    Ref<engine::Camera> ObjectCamera;

private:
    void OnFirstFrame() override;
    void Connect() const;

    Ref<engine::RenderTexture> renderTexture;
};
