/*
 * Moves an object by steps that the base timer feeds, each closing a fraction of the gap left
 * between its current position and the end. Since a step starts from wherever the object is, the
 * end may shift on the way. The move's clock starts at the first step and is separate from the
 * hold time, so a limited hold shorter than the move leaves the object short of the end.
 */
#include "core/timers/linear_move_timer.h"

namespace GameBase {

LinearMoveTimer::LinearMoveTimer(float _fTriggerTime, float _fHoldTime, float _fMoveTime, Ref<GameObject> _kObject,
                                 Ref<GameObject> _kTarget, Vector3 _kOffect, float _fAccl, bool _bPointAt,
                                 bool _bFollow, bool _bLoacl)
    : Timer(_fTriggerTime, _fHoldTime),
      m_fDoTime(_fMoveTime),
      m_kObject(std::move(_kObject)),
      m_kTarget(std::move(_kTarget)),
      m_kOffect(_kOffect),
      m_fAccl(_fAccl),
      m_bPointAt(_bPointAt),
      m_bFollow(_bFollow),
      m_bLocal(_bLoacl),
      m_HasTarget(m_kTarget) {
    // TransformPoint multiplies by the target's scale, so 6 on an axis scaled by 2 is stored as 3
    // and comes out as 6 again.
    if (m_bLocal && m_kTarget) {
        const Vector3 scale = m_kTarget->transform().GetLossyScale();
        for (int axis = 0; axis < 3; ++axis) m_kOffect[axis] = scale[axis] == 0 ? 0 : _kOffect[axis] / scale[axis];
    }
    // Gives GetEndPos a position to fall back on if the target is destroyed during the trigger
    // delay.
    m_kEndPos = LinearMoveTimer::GetEndPos();
}

Vector3 LinearMoveTimer::GetEndPos() const {
    // A target destroyed on the way leaves the end where it last was, rather than at the bare offset.
    if (!m_kTarget) return m_HasTarget ? m_kEndPos : m_kOffect;
    const Transform& target = m_kTarget->transform();
    return m_bLocal ? target.TransformPoint(m_kOffect) : target.GetPosition() + m_kOffect;
}

void LinearMoveTimer::OnInit() {
    // The target may have moved during the delay. Without `m_bFollow` this end then stands for the
    // whole move.
    m_kEndPos = GetEndPos();
}

void LinearMoveTimer::OnUpdate(float _fDeltaTime) {
    if (!m_kObject) return;
    Transform& moved = m_kObject->transform();
    if (m_bFollow) m_kEndPos = GetEndPos();
    if (m_bPointAt) moved.LookAt(m_kEndPos);

    if (m_fCurDoTime >= m_fDoTime) {
        moved.SetPosition(m_kEndPos);
    } else if (m_fCurDoTime > kTolerance && m_fDoTime - m_fCurDoTime + _fDeltaTime > kTolerance) {
        moved.SetPosition(Vector3::Lerp(moved.GetPosition(), m_kEndPos, StepFraction(_fDeltaTime)));
    }
    m_fCurDoTime += _fDeltaTime;
}

// Without easing, a move time of 1 in steps of 0.25 gives 0.25, 1/3 and 1/2, which puts the object
// at 0.25, 0.5 and 0.75 of the way.
float LinearMoveTimer::StepFraction(float _fDeltaTime) const {
    float now = m_fCurDoTime;
    float before = m_fCurDoTime - _fDeltaTime;
    if (m_fAccl != 0) {
        const float ratioBefore = before / m_fDoTime;
        now = m_fDoTime * std::pow(now / m_fDoTime, m_fAccl);
        // A ratio near or below zero skips the power, which is NaN for a negative base with a
        // fractional exponent.
        before = ratioBefore > kTolerance ? m_fDoTime * std::pow(ratioBefore, m_fAccl) : ratioBefore;
    }
    return (now - before) / (m_fDoTime - m_fCurDoTime + _fDeltaTime);
}

}  // namespace GameBase
