#pragma once

#include "platform/scene/common.h"

class CameraModule;

/// Keeps its object's forward axis pointing at the scene's camera.
class LookAtCamera : public Component {
private:
    void OnEnabled() override;
    void OnFrame() override;

    std::shared_ptr<CameraModule> _module;
};
