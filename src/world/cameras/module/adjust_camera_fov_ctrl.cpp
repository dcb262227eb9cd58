/*
 * When the camera changes, this widens its field of view by the ratio of the design's aspect to
 * the screen's. Cameras without the configuration component are left alone.
 */
#include "world/cameras/module/adjust_camera_fov_ctrl.h"

namespace {

const RegisterComponent<AdjustCamFovCfg> kAdjustCamFovCfgType("AdjustCamFovCfg");

}  // namespace

void AdjustCamFovCfg::Describe(Fields<AdjustCamFovCfg>& fields) {
    fields.Add("DefaultWidth", &AdjustCamFovCfg::DefaultWidth)
        .Add("DefaultHeight", &AdjustCamFovCfg::DefaultHeight)
        .Add("m_IsAdjust", &AdjustCamFovCfg::IsAdjust);
}

void AdjustCameraFovCtrl::OnCameraChange(const Ref<engine::Camera>& _kCamera) {
    if (!_kCamera) {
        Log::Error("_kCamera == null");
        return;
    }
    const auto config = _kCamera->GetComponent<AdjustCamFovCfg>();
    // The flag stays with the camera's object, so switching back to it does not widen an already
    // widened view.
    if (!config || config->IsAdjust) return;

    const float rate = GetAdjustHFovRate(config->DefaultWidth, config->DefaultHeight);
    _kCamera->fieldOfView = ScreenFit::WidenFov(_kCamera->fieldOfView, rate);
    config->IsAdjust = true;
}

float AdjustCameraFovCtrl::GetAdjustHFovRate(float fDefaultWidth, float fDefaultHeight) {
    const float rate = ScreenFit::DesignOverScreen(fDefaultWidth, fDefaultHeight);
    // After a rate of 1.3, a wider screen's 0.9 still returns 1.3.
    if (rate > 1) m_fAdjustHFovRate = rate;
    return m_fAdjustHFovRate;
}
