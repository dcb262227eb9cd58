#pragma once

#include "platform/scene/common.h"

/// Circles its object slowly around a target, facing it.
class CameraRotate : public Component {
public:
    static void Describe(Fields<CameraRotate>& fields);

    Ref<GameObject> target;
    float speedMod = 0.1F;  // 1 is 20 degrees a second

private:
    void OnFrame() override;
};
