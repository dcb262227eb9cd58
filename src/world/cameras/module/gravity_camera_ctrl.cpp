/*
 * Compares the device's acceleration with a baseline that follows it, and smooths the difference
 * into a rotation. A held tilt therefore fades out.
 */
#include "world/cameras/module/gravity_camera_ctrl.h"

#include "platform/input/input.h"

namespace {

const RegisterComponent<GravityCameraCfg> kGravityCameraCfgType("GravityCameraCfg");

}  // namespace

void GravityCameraCfg::Describe(Fields<GravityCameraCfg>& fields) {
    fields.Add("XSpeed", &GravityCameraCfg::XSpeed)
        .Add("YSpeed", &GravityCameraCfg::YSpeed)
        .Add("SmoothRotateSpeed", &GravityCameraCfg::SmoothRotateSpeed);
}

void GravityCameraCtrl::OnCameraChange(const Component& camera) {
    m_kGCamCfg = camera.GetComponent<GravityCameraCfg>();
    const Vector3 acceleration = engine::Input::GetAcceleration();
    // The present tilt becomes the baseline, so a new camera does not react to how the device is
    // already held.
    base_x = acceleration.x;
    base_y = acceleration.y;
}

void GravityCameraCtrl::OnLateUpdate() {
    if (!m_kGCamCfg) return;
    const Vector3 acceleration = engine::Input::GetAcceleration();
    const float pitch = (acceleration.y - base_y) * m_kGCamCfg->XSpeed;
    const float yaw = -(acceleration.x - base_x) * m_kGCamCfg->YSpeed;

    const float fraction = Time::GetDeltaTime() * m_kGCamCfg->SmoothRotateSpeed;
    // The baseline moves only after the angles are taken from it. At 0.02 seconds and speed 5 it
    // covers a tenth of the gap.
    base_x = Mathf::Lerp(base_x, acceleration.x, fraction);
    base_y = Mathf::Lerp(base_y, acceleration.y, fraction);
    rotate = Quaternion::Lerp(rotate, Quaternion::Euler(pitch, yaw, 0), fraction);
}
