#pragma once

#include "platform/render/renderers/mesh_renderer.h"
#include "world/cameras/camera_module.h"

/// Works the black plane in front of the main camera. While it is shown, the black camera draws the characters and
/// their effects over it.
class OrvoCamPlaneCtrl {
public:
    /// Finds the plane under the present camera.
    void Init();
    /// Either way, the plane is left clear.
    void ShowPlane(bool show);
    void SetAlpha(float alpha);

private:
    std::shared_ptr<CameraModule> m_kCammodule;
    Ref<engine::MeshRenderer> m_kRenderer;
    engine::MaterialPropertyBlock m_kMatPropBlock;
    float m_fCurAlpha = 0;
    bool m_bIsShowing = false;
};
