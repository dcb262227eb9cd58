#pragma once

#include "core/timers/timer.h"

namespace GameBase {

enum class eShakeType { LeftAndRight, UpAndDown, ZoomInAndOut };

inline EnumNames NamesOf(eShakeType) {
    using enum eShakeType;
    return {{"LeftAndRight", LeftAndRight}, {"UpAndDown", UpAndDown}, {"ZoomInAndOut", ZoomInAndOut}};
}

/// Shakes the camera's parent, or its field of view, along a sine.
class CameraShakeTimer : public Timer {
public:
    /// `fAcceleration` changes the amplitude each second, but never through zero.
    CameraShakeTimer(float fTriggerTime, float fShackTime, eShakeType eType, float fAmplitude, float fFrequency,
                     float fAcceleration);

    /// Also puts the camera back.
    void Stop() override;

private:
    void OnUpdate(float deltaTime) override;
    float NextSwing(float deltaTime);

    float m_fCurShackTime = 0;
    float m_fShackTime;
    eShakeType m_eType;
    float m_fAmplitude;
    float m_fFrequency;  // cycles a second
    float m_fAcceleration;
    bool m_bPositive;
};

}  // namespace GameBase
