/*
 * Each update turns the elapsed time into a swing and hands it to the camera module as an offset,
 * either of the parent's position or of the field of view. Stopping clears what the shake wrote.
 */
#include "world/cameras/module/camera_shake_timer.h"

#include "world/cameras/camera_module.h"

namespace GameBase {

CameraShakeTimer::CameraShakeTimer(float fTriggerTime, float fShackTime, eShakeType eType, float fAmplitude,
                                   float fFrequency, float fAcceleration)
    : Timer(fTriggerTime, fShackTime),
      m_fShackTime(fShackTime),
      m_eType(eType),
      m_fAmplitude(fAmplitude),
      m_fFrequency(fFrequency),
      m_fAcceleration(fAcceleration),
      m_bPositive(fAmplitude >= 0) {}

void CameraShakeTimer::Stop() {
    Timer::Stop();
    const auto module = CameraModule::Find();
    if (!module) return;
    module->ParentPosOffset = {};
    if (m_eType == eShakeType::ZoomInAndOut) module->FovOffset = 0;
}

void CameraShakeTimer::OnUpdate(float deltaTime) {
    // Taken before the clock advances, so the first swing is zero and the shake starts without a
    // jump.
    const float swing = NextSwing(deltaTime);
    m_fCurShackTime += deltaTime;

    const auto module = CameraModule::Find();
    const Ref<engine::Camera> camera = module ? module->GetCamera() : nullptr;
    if (!camera) return;
    if (m_eType == eShakeType::ZoomInAndOut) {
        // The swing is a share of the view here: 0.1 at 60 degrees gives an offset of 6.
        module->FovOffset = swing * camera->fieldOfView;
        return;
    }
    const Transform& eye = camera->transform();
    module->ParentPosOffset = (m_eType == eShakeType::LeftAndRight ? eye.GetRight() : eye.GetUp()) * swing;
}

float CameraShakeTimer::NextSwing(float deltaTime) {
    if (IsFinish() || m_fCurShackTime >= m_fShackTime) return 0;
    m_fAmplitude += m_fAcceleration * deltaTime;
    // Amplitude 2 with acceleration -4 reaches 0 after half a second and stays there instead of
    // growing with the opposite sign.
    m_fAmplitude = m_bPositive ? std::max(m_fAmplitude, 0.0F) : std::min(m_fAmplitude, 0.0F);
    return std::sin(m_fCurShackTime * m_fFrequency * 2 * Mathf::kPi) * m_fAmplitude;
}

}  // namespace GameBase
