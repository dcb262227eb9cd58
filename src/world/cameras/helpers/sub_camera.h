#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

/// An overlay camera under the main one. While it is shown it takes over some layers, and draws them on top.
class SubCamera : public Component {
public:
    static void Describe(Fields<SubCamera>& fields);

    /// Sets up the object of that name or path, or a new one, hidden. An empty list keeps the default layers.
    static Ref<SubCamera> CreateSubCamera(const std::string& sSubCamName, std::vector<std::string> layerNames = {});

    void ShowSubCamera(bool bIsShow);
    void SetSubCameraClearFlags(engine::CameraClearFlags flags);
    /// These two move the main camera at once, and the camera module with it.
    void SetMainCameraPos(Vector3 position);
    void SetMainCameraRot(Vector3 euler);

    Ref<engine::Camera> Sub_Camera() const { return m_kSubCamera; }
    Ref<engine::Camera> LastMainCamera();

private:
    void SetUp();

    Ref<engine::Camera> m_kLastCamera;
    Ref<engine::Camera> m_kSubCamera;
    std::vector<std::string> m_kSubLayerNames = {"Character", "EffectSkill", "Bubble3DUI", "ShadowCaster"};
};
