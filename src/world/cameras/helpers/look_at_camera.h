#pragma once

#include "platform/scene/common.h"

/// Keeps its object's forward axis pointing at the scene's camera.
class LookAtCamera : public Component {
private:
    void OnFrame() override;
};
