#pragma once

#include <optional>

#include "platform/scene/common.h"

/// On a camera's object: puts it and its parent back where they were when the camera module lets go of them.
class ResetCameraTransform : public Component {
public:
    void Save();
    void Reset();

private:
    struct LocalPose {
        explicit LocalPose(const Transform& node);
        void ApplyTo(Transform& node) const { node.SetLocalPose(position, rotation, scale); }

        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    std::optional<LocalPose> m_CameraPose;
    std::optional<LocalPose> m_ParentPose;
};
