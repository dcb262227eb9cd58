/*
 * Shows and hides a plane under the scene camera and sets the opacity of its tint. Init must find
 * the plane's renderer first; ShowPlane then switches the black camera, and SetAlpha writes the
 * opacity through a property block that is kept between calls.
 */
#include "presentation/timeline/scene/orvo_cam_plane_ctrl.h"

#include "platform/render/cameras/camera.h"

namespace {

constexpr const char* kTint = "_TintColor";

Ref<Transform> FindUnderCamera(std::string_view path) {
    const Ref<engine::Camera> camera = CameraModule::SceneCamera();
    return camera ? camera->transform().Find(path) : nullptr;
}

}  // namespace

void OrvoCamPlaneCtrl::Init() {
    m_fCurAlpha = std::numeric_limits<float>::lowest();  // so that the first opacity is always written
    m_kCammodule = CameraModule::Find();

    const Ref<Transform> plane = FindUnderCamera("BlackCamera/Screen_Black/Plane001");
    m_kRenderer = plane ? plane->GetComponent<engine::MeshRenderer>() : nullptr;
    // Without the renderer SetAlpha does nothing, while ShowPlane can still switch the camera.
    if (!m_kRenderer) return Log::Error("OrvoCmtHideScene can't find Plane001.");
    m_kMatPropBlock = m_kRenderer->GetPropertyBlock();
}

void OrvoCamPlaneCtrl::ShowPlane(bool show) {
    // A repeated call ends here and so does not reset the opacity.
    if (std::exchange(m_bIsShowing, show) == show) return;
    if (m_kCammodule) {
        m_kCammodule->ShowBlackCamera(show);
    } else if (const Ref<Transform> blackCamera = FindUnderCamera("BlackCamera")) {
        blackCamera->gameObject().SetActive(show);
    }
    // The plane is fully transparent after either switch, so a caller that shows it must raise the
    // opacity afterwards.
    SetAlpha(0);
}

void OrvoCamPlaneCtrl::SetAlpha(float alpha) {
    if (!m_kRenderer || alpha == m_fCurAlpha) return;
    m_fCurAlpha = alpha;
    // Only the alpha changes; the rest of the tint is kept from the block.
    m_kMatPropBlock.SetColor(kTint, m_kMatPropBlock.GetColor(kTint).WithAlpha(alpha));
    m_kRenderer->SetPropertyBlock(m_kMatPropBlock);
}
