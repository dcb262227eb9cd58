#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"
#include "world/cameras/module/screen_fit.h"

/// On a camera's object: asks for the design's horizontal view on narrower screens too.
class AdjustCamFovCfg : public Component {
public:
    static void Describe(Fields<AdjustCamFovCfg>& fields);

    float DefaultWidth = ScreenFit::kDesignWidth;
    float DefaultHeight = ScreenFit::kDesignHeight;
    bool IsAdjust = false;  // widened already
};

/// Widens each camera that has an `AdjustCamFovCfg`, once.
class AdjustCameraFovCtrl {
public:
    void OnCameraChange(const Ref<engine::Camera>& _kCamera);
    /// On a screen that is wide enough, the last rate.
    float GetAdjustHFovRate(float fDefaultWidth, float fDefaultHeight);

private:
    float m_fAdjustHFovRate = 1;
};
