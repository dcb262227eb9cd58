#include "core/timers/linear_move_timer.h"

namespace GameBase {

LinearMoveTimer::LinearMoveTimer(float triggerTime, float holdTime, float moveTime, Ref<GameObject> object,
                                 Ref<GameObject> target, Vector3 offset, float accl, bool pointAt, bool follow,
                                 bool local)
    : Timer(triggerTime, holdTime),
      m_fDoTime(moveTime),
      m_kObject(std::move(object)),
      m_kTarget(std::move(target)),
      m_kOffect(offset),
      m_fAccl(accl),
      m_bPointAt(pointAt),
      m_bFollow(follow),
      m_bLocal(local),
      m_HasTarget(m_kTarget) {
    if (m_bLocal && m_kTarget) {
        const Vector3 scale = m_kTarget->transform().GetLossyScale();
        for (int axis = 0; axis < 3; ++axis) m_kOffect[axis] = scale[axis] == 0 ? 0 : offset[axis] / scale[axis];
    }
    m_kEndPos = LinearMoveTimer::GetEndPos();
}

Vector3 LinearMoveTimer::GetEndPos() const {
    // A target destroyed on the way leaves the end where it last was, rather than at the bare offset.
    if (!m_kTarget) return m_HasTarget ? m_kEndPos : m_kOffect;
    const Transform& target = m_kTarget->transform();
    return m_bLocal ? target.TransformPoint(m_kOffect) : target.GetPosition() + m_kOffect;
}

void LinearMoveTimer::OnInit() {
    m_kEndPos = GetEndPos();
}

void LinearMoveTimer::OnUpdate(float deltaTime) {
    if (!m_kObject) return;
    Transform& moved = m_kObject->transform();
    if (m_bFollow) m_kEndPos = GetEndPos();
    if (m_bPointAt) moved.LookAt(m_kEndPos);

    if (m_fCurDoTime >= m_fDoTime) {
        moved.SetPosition(m_kEndPos);
    } else if (m_fCurDoTime > kTolerance && m_fDoTime - m_fCurDoTime + deltaTime > kTolerance) {
        moved.SetPosition(Vector3::Lerp(moved.GetPosition(), m_kEndPos, StepFraction(deltaTime)));
    }
    m_fCurDoTime += deltaTime;
}

float LinearMoveTimer::StepFraction(float deltaTime) const {
    float now = m_fCurDoTime;
    float before = m_fCurDoTime - deltaTime;
    if (m_fAccl != 0) {
        const float ratioBefore = before / m_fDoTime;
        now = m_fDoTime * std::pow(now / m_fDoTime, m_fAccl);
        before = ratioBefore > kTolerance ? m_fDoTime * std::pow(ratioBefore, m_fAccl) : ratioBefore;
    }
    return (now - before) / (m_fDoTime - m_fCurDoTime + deltaTime);
}

}  // namespace GameBase
