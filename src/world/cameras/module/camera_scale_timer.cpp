/*
 * Each update writes an interpolated field of view into the module, then advances the clock, so a
 * ramp begins exactly at its start value.
 */
#include "world/cameras/module/camera_scale_timer.h"

#include "world/cameras/camera_module.h"

namespace GameBase {

namespace {

constexpr float kNoHoldLimit = -1;

}  // namespace

CameraScaleTimer::CameraScaleTimer(float fTriggerTime, float fFovPara, float fTime)
    : CameraScaleTimer(fTriggerTime, fTime) {
    // The delegated constructor has already read the start value and the old saved one; only now
    // is the saved one replaced.
    if (m_kCameraModule) m_kCameraModule->SaveFov();
    m_fEndFov = fFovPara;
}

CameraScaleTimer::CameraScaleTimer(float fTriggerTime, float fTime)
    : Timer(fTriggerTime, kNoHoldLimit), m_fTime(fTime), m_kCameraModule(CameraModule::Find()) {
    if (!m_kCameraModule) return;
    m_kCameraModule->CheckCameraChange();
    m_fStartFov = m_kCameraModule->Fov;
    m_fEndFov = m_kCameraModule->LoadFov();
}

void CameraScaleTimer::OnUpdate(float deltaTime) {
    // Checked before the division, so a zero duration jumps straight to the end value.
    const bool isOver = m_fTime <= m_fCurTime;
    const float fov = isOver ? m_fEndFov : Mathf::Lerp(m_fStartFov, m_fEndFov, m_fCurTime / m_fTime);
    if (m_kCameraModule) m_kCameraModule->Fov = fov;
    if (isOver) Stop();
    m_fCurTime += deltaTime;
}

}  // namespace GameBase
