/*
 * Fixes two rotations at play, the owner's own and the one towards the target, blends between them
 * on each step by TurnWeight(), and on stop puts the first one back.
 */
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"
#include "presentation/timeline/ramp_command.h"

namespace {

/// Turns the owner to face the target, and back.
class OrvoCmtTurnTo : public RampCommand {
    Transform& Owner() const { return m_kTimeLineCtrl->OwnerActor->transform(); }

    void OnPlay() override {
        m_kOriginRotation = Owner().GetRotation();
        m_kTargetRotation = m_kOriginRotation;
        // The way is measured once, so a target that moves later is not tracked.
        const Vector3 way = m_kTimeLineCtrl->TargetActor->transform().GetPosition() - Owner().GetPosition();
        m_kTargetRotation *= Quaternion::FromToRotation(Owner().GetForward(), way);
    }

    void OnStep(float) override {
        Owner().SetRotation(Quaternion::Lerp(m_kOriginRotation, m_kTargetRotation, TurnWeight()));
    }

    void OnStop(bool) override { Owner().SetRotation(m_kOriginRotation); }

    Quaternion m_kOriginRotation;
    Quaternion m_kTargetRotation;
};

const RegisterComponent<OrvoCmtTurnTo> kType("OrvoCmtTurnTo");

}  // namespace
