/*
 * Blends on each step from the rotation at play to a goal chosen by RotateType. With the Camera
 * axis the camera only turns; with the others it is also moved, so that the pivot node stays
 * straight ahead at the distance measured at play. A stop drops the pivot and restores the
 * position, the rotation and the follow camera.
 */
#include "presentation/timeline/camera/camera_command.h"

namespace {

enum class CameraRotateType { ROTATE_TO, ROTATE_BY, ROTATE_TO_TARGET };

EnumNames NamesOf(CameraRotateType) {
    using enum CameraRotateType;
    return {{"ROTATE_TO", ROTATE_TO}, {"ROTATE_BY", ROTATE_BY}, {"ROTATE_TO_TARGET", ROTATE_TO_TARGET}};
}

enum class RotationAxisType { Camera, Self, Target };

EnumNames NamesOf(RotationAxisType) {
    using enum RotationAxisType;
    return {{"Camera", Camera}, {"Self", Self}, {"Target", Target}};
}

/// Turns the camera where it stands, or swings it round a node of a character.
class OrvoCmtCameraRotate : public CameraCommand {
public:
    static void Describe(Fields<OrvoCmtCameraRotate>& fields) {
        fields.Include<RampCommand>()
            .Add("RotateType", &OrvoCmtCameraRotate::RotateType)
            .Add("m_kRotate", &OrvoCmtCameraRotate::m_kRotate)
            .Add("m_eRotationAxis", &OrvoCmtCameraRotate::m_eRotationAxis)
            .Add("m_eEffectNode", &OrvoCmtCameraRotate::m_eEffectNode);
    }

private:
    void OnPlay() override {
        m_kOrgRotation = Rig().GetRot();
        m_kOrgPosition = GetSteadyPos();
        TakeOverCamera();
        // FindGoal() builds on m_kOrgRotation, so that has to be saved first.
        m_kEndRotation = FindGoal();

        // The Camera axis picks the same character as Target does, but its steps use the pivot for
        // nothing but the null test.
        OrvoActorCtrl& pivot = Character(m_eRotationAxis != RotationAxisType::Self);
        m_kRotationAxisTarget = pivot.GetRoot(m_eEffectNode)->transform();
        m_fDistance = Vector3::Distance(m_kOrgPosition, m_kRotationAxisTarget->GetPosition());
    }

    void OnStep(float) override {
        if (!m_kRotationAxisTarget) return;
        const Quaternion rotation = Quaternion::Lerp(m_kOrgRotation, m_kEndRotation, TurnWeight());
        if (m_eRotationAxis == RotationAxisType::Camera) return Rig().SetRot(rotation);

        // The camera is placed back along its line of sight: with a distance of 10 it ends up 10
        // units behind the node. The node's position is read on each step, so the camera moves
        // along with it.
        const Vector3 sight = rotation * Vector3::Forward() * m_fDistance;
        Rig().SetPos(m_kRotationAxisTarget->GetPosition() - sight);
        // Looking along the sight keeps the direction of the blended rotation but not its roll.
        Rig().SetRot(Quaternion::LookRotation(sight));
    }

    void OnStop(bool) override {
        m_kRotationAxisTarget = nullptr;
        SetSteadyPos(m_kOrgPosition);
        Rig().SetRot(m_kOrgRotation);
        EnableFollowCamera(true);
    }

    Quaternion FindGoal() const {
        switch (RotateType) {
            case CameraRotateType::ROTATE_TO: return Quaternion::Euler(m_kRotate);
            // The turn is multiplied from the left, so its angles are about the world's axes and
            // not the camera's own.
            case CameraRotateType::ROTATE_BY: return Quaternion::Euler(m_kRotate) * m_kOrgRotation;
            case CameraRotateType::ROTATE_TO_TARGET: return Quaternion::Euler(0, YawToTarget(), 0) * m_kOrgRotation;
        }
        return m_kEndRotation;
    }

    float YawToTarget() const {
        const Vector3 way = Target().GetActorPosition() - Eye().GetPosition();
        // Only the yaw is taken, so the goal keeps the camera's pitch even if the target is higher
        // or lower.
        return Quaternion::FromToRotation(Eye().GetForward(), way).EulerAngles().y;
    }

    CameraRotateType RotateType = CameraRotateType::ROTATE_TO;
    // The goal itself for ROTATE_TO, a turn on top of the start for ROTATE_BY, and not used by
    // ROTATE_TO_TARGET.
    Vector3 m_kRotate;  // Euler angles
    RotationAxisType m_eRotationAxis = RotationAxisType::Camera;
    RootType m_eEffectNode = RootType::ROOT;

    Vector3 m_kOrgPosition;
    Quaternion m_kOrgRotation;
    Quaternion m_kEndRotation;
    Ref<Transform> m_kRotationAxisTarget;
    float m_fDistance = 0;
};

const RegisterComponent<OrvoCmtCameraRotate> kType("OrvoCmtCameraRotate");

}  // namespace
