#pragma once

#include "core/timers/timer.h"

namespace GameBase {

/// Moves an object to an end position: an offset from a target, or the offset itself when there is no target.
class LinearMoveTimer : public Timer {
public:
    /// `_fAccl` is an easing exponent, 0 for none. With `_bPointAt` the object faces the end, with `_bFollow` the end
    /// moves with the target, and with `_bLoacl` the offset is along the target's axes, in world units.
    LinearMoveTimer(float _fTriggerTime, float _fHoldTime, float _fMoveTime, Ref<GameObject> _kObject,
                    Ref<GameObject> _kTarget, Vector3 _kOffect, float _fAccl, bool _bPointAt, bool _bFollow,
                    bool _bLoacl);

protected:
    void OnInit() override;
    void OnUpdate(float _fDeltaTime) override;
    virtual Vector3 GetEndPos() const;

private:
    /// How much of the remaining way this step covers.
    float StepFraction(float _fDeltaTime) const;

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
