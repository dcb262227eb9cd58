/*
 * Orbits a target about the world's vertical axis, doing nothing while there is none.
 */
#include "world/cameras/helpers/camera_rotate.h"

namespace {

const RegisterComponent<CameraRotate> kCameraRotateType("CameraRotate");

constexpr float kDegreesPerSecond = 20;

}  // namespace

void CameraRotate::Describe(Fields<CameraRotate>& fields) {
    fields.Add("target", &CameraRotate::target).Add("speedMod", &CameraRotate::speedMod);
}

void CameraRotate::OnFrame() {
    if (!target) return;
    const Vector3 point = target->transform().GetPosition();
    transform().LookAt(point);
    // This turns the object along with its position, so it still faces the target afterwards. The
    // default speedMod gives 2 degrees a second, a full circle in three minutes.
    transform().RotateAround(point, Vector3::Up(), Time::GetDeltaTime() * kDegreesPerSecond * speedMod);
}
