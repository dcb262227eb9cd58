/*
 * Works out one goal for the camera at play, blends towards it by the ramp's weight, and on stop
 * restores the steady position and the follow camera.
 */
#include "presentation/timeline/camera/camera_command.h"

namespace {

/// Moves the camera along its view, and sideways until it is between the two characters.
class OrvoCmtCameraNearFar : public CameraCommand {
public:
    static void Describe(Fields<OrvoCmtCameraNearFar>& fields) {
        fields.Include<RampCommand>()
            .Add("OffsetY", &OrvoCmtCameraNearFar::OffsetY)
            .Add("Distance", &OrvoCmtCameraNearFar::Distance);
    }

private:
    void OnPlay() override {
        m_kOrgPos = GetSteadyPos();
        m_kEndPos = m_kOrgPos;
        TakeOverCamera();

        const Vector3 middle = (Actor().GetActorPosition() + Target().GetActorPosition()) / 2;
        // The x of the midpoint in the camera's space is the sideways move that brings it straight
        // ahead, and the rig's rotation turns the offset into world space. A midpoint 2 to the
        // right, with an OffsetY of 0 and a Distance of 3, gives (2, 0, 3): 2 to the right and 3
        // forward.
        m_kEndPos += Rig().GetRot() * Vector3(Eye().InverseTransformPoint(middle).x, OffsetY, Distance);
    }

    void OnStep(float) override {
        if (const auto weight = RampWeight()) Rig().SetPos(Vector3::Lerp(m_kOrgPos, m_kEndPos, *weight));
    }

    void OnStop(bool) override {
        SetSteadyPos(m_kOrgPos);
        EnableFollowCamera(true);
    }

    // The goal, in the camera's space.
    float OffsetY = 0;
    float Distance = 0;

    Vector3 m_kOrgPos;
    Vector3 m_kEndPos;
};

const RegisterComponent<OrvoCmtCameraNearFar> kType("OrvoCmtCameraNearFar");

}  // namespace
