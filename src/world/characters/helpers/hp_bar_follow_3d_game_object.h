#pragma once

#include "platform/scene/common.h"

/// Turns a bar in the world towards the camera, and sizes it by its distance alone, whatever its parents' scale.
class HpBarFollow3DGameObject : public Component {
public:
    static void Describe(Fields<HpBarFollow3DGameObject>& fields);

    /// From the parent, along the world's axes.
    void SetTransformOffset(Vector3 worldOffset) { offset = worldOffset; }

    float ExtraScale = 1;

private:
    void OnLateFrame() override;

    Vector3 offset;
};
