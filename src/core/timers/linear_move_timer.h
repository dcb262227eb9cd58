#pragma once

#include "core/timers/timer.h"

namespace GameBase {

/// Moves an object to an end position: an offset from a target, or the offset itself when there is no target.
class LinearMoveTimer : public Timer {
public:
    /// `accl` is an easing exponent, 0 for none. With `pointAt` the object faces the end, with `follow` the end moves
    /// with the target, and with `local` the offset is along the target's axes, in world units.
    LinearMoveTimer(float triggerTime, float holdTime, float moveTime, Ref<GameObject> object, Ref<GameObject> target,
                    Vector3 offset, float accl, bool pointAt, bool follow, bool local);

protected:
    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    virtual Vector3 GetEndPos() const;

private:
    /// How much of the remaining way this step covers.
    float StepFraction(float deltaTime) const;

    float m_fDoTime;
    float m_fCurDoTime = 0;
    Ref<GameObject> m_kObject;
    Ref<GameObject> m_kTarget;
    Vector3 m_kOffect;
    Vector3 m_kEndPos;
    float m_fAccl;
    bool m_bPointAt;
    bool m_bFollow;
    bool m_bLocal;
    bool m_HasTarget;
};

}  // namespace GameBase
