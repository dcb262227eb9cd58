#pragma once

#include "platform/scene/common.h"

/// On a camera's object: lets the view tilt with the device.
class GravityCameraCfg : public Component {
public:
    static void Describe(Fields<GravityCameraCfg>& fields);

    float XSpeed = 5;  // degrees for a change of one gravity
    float YSpeed = 7.5F;
    float SmoothRotateSpeed = 5;
};

/// Turns the view for a moment when the device is tilted. It drifts back as the baseline catches up.
class GravityCameraCtrl {
public:
    void OnCameraChange(const Component& camera);
    void OnLateUpdate();
    Quaternion GetGravityRotate() const { return m_kGCamCfg ? rotate : Quaternion::Identity(); }

private:
    Ref<GravityCameraCfg> m_kGCamCfg;
    Quaternion rotate;
    float base_x = 0;
    float base_y = 0;
};
