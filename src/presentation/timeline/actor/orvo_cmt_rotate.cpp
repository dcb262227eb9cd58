/*
 * Turns the owner a little further on each step, at a speed that changes with the time the command
 * has run, and on stop puts back the rotation read at init.
 */
#include "presentation/timeline/orvo_cmt_base.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"

namespace {

/// Spins the owner about its own up axis.
class OrvoCmtRotate : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtRotate>& fields) {
        fields.Include<OrvoCmtBase>()
            .Add("RotateSpeed", &OrvoCmtRotate::RotateSpeed)
            .Add("Acceleration", &OrvoCmtRotate::Acceleration);
    }

private:
    Transform& Owner() const { return m_kTimeLineCtrl->OwnerActor->transform(); }

    void OnInit() override { m_kStartRot = Owner().GetRotation(); }

    void OnStep(float deltaTime) override {
        // The speed is the one reached at the end of this step: with the defaults, 0.5 seconds in,
        // it is 180 + 0.5 * 90 = 225 degrees a second.
        const float speed = RotateSpeed + (m_fCurTime + deltaTime) * Acceleration;
        Owner().Rotate(Vector3::Up(), speed * deltaTime);
    }

    void OnStop(bool) override { Owner().SetRotation(m_kStartRot); }

    float RotateSpeed = 180;  // degrees a second
    float Acceleration = 90;  // of that speed, each second
    Quaternion m_kStartRot;
};

const RegisterComponent<OrvoCmtRotate> kType("OrvoCmtRotate");

}  // namespace
