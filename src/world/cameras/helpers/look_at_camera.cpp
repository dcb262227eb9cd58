#include "world/cameras/helpers/look_at_camera.h"

#include "world/cameras/camera_module.h"

namespace {

const RegisterComponent<LookAtCamera> kLookAtCameraType("LookAtCamera");

}  // namespace

void LookAtCamera::OnFrame() {
    if (const auto camera = CameraModule::SceneCamera()) transform().LookAt(camera->transform().GetPosition());
}
