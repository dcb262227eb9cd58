#pragma once

#include "core/timers/timer.h"

class CameraModule;

namespace GameBase {

/// Ramps the camera module's field of view, from what it is when the timer is made.
class CameraScaleTimer : public Timer {
public:
    /// To `fFovPara`, after remembering the present one.
    CameraScaleTimer(float fTriggerTime, float fFovPara, float fTime);
    /// Back to the remembered one.
    CameraScaleTimer(float fTriggerTime, float fTime);

private:
    void OnUpdate(float deltaTime) override;

    float m_fEndFov = 0;
    float m_fTime;
    float m_fCurTime = 0;
    float m_fStartFov = 0;
    std::shared_ptr<CameraModule> m_kCameraModule;
};

}  // namespace GameBase
