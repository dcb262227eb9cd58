/*
 * Each frame this turns the object towards the module's camera, or towards the main camera when
 * enabling found no module.
 */
#include "world/cameras/helpers/look_at_camera.h"

#include "world/cameras/camera_module.h"

namespace {

const RegisterComponent<LookAtCamera> kLookAtCameraType("LookAtCamera");

}  // namespace

void LookAtCamera::OnEnabled() {
    _module = CameraModule::Find();
}

void LookAtCamera::OnFrame() {
    const auto camera = _module ? _module->GetCamera() : engine::Camera::Main();
    if (camera) transform().LookAt(camera->transform().GetPosition());
}
