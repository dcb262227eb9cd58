/*
 * Saves the position of the rig's parent at play, moves the parent by the ramp's weight towards a
 * goal, and on stop puts it back and switches the follow camera on again.
 */
#include "presentation/timeline/camera/camera_command.h"

namespace {

enum class CameraTargetPos { SELF, TARGET, SELF_CENTER, TARGET_CENTER };

EnumNames NamesOf(CameraTargetPos) {
    using enum CameraTargetPos;
    return {{"SELF", SELF}, {"TARGET", TARGET}, {"SELF_CENTER", SELF_CENTER}, {"TARGET_CENTER", TARGET_CENTER}};
}

/// Glides the rig to a character or a formation, for the player's side only.
class OrvoCmtCameraFocus : public CameraCommand {
public:
    static void Describe(Fields<OrvoCmtCameraFocus>& fields) {
        fields.Include<RampCommand>().Add("TargetPos", &OrvoCmtCameraFocus::TargetPos);
    }

private:
    bool CanPlay() const override { return IsOnPlayerSide(); }

    void OnPlay() override {
        m_kParentOrgPos = Rig().GetParentPos();
        TakeOverCamera();
        // The goal is found once, so the rig does not chase a character that moves afterwards.
        m_kEndPos = FindGoal();
    }

    void OnStep(float) override {
        // Without a weight the step is skipped, and the rig stays where the last step left it.
        if (const auto weight = RampWeight()) Rig().SetParentPos(Vector3::Lerp(m_kParentOrgPos, m_kEndPos, *weight));
    }

    void OnStop(bool) override {
        Rig().SetParentPos(m_kParentOrgPos);
        EnableFollowCamera(true);
    }

    Vector3 FindGoal() const {
        switch (TargetPos) {
            case CameraTargetPos::SELF: return Actor().GetActorPosition();
            case CameraTargetPos::TARGET: return Target().GetActorPosition();
            case CameraTargetPos::SELF_CENTER: return CenterOf(Actor());
            case CameraTargetPos::TARGET_CENTER: return CenterOf(Target());
        }
        // Only a value outside the enum gets here; the goal then stays as it was.
        return m_kEndPos;
    }

    CameraTargetPos TargetPos = CameraTargetPos::SELF;
    Vector3 m_kParentOrgPos;
    Vector3 m_kEndPos;
};

const RegisterComponent<OrvoCmtCameraFocus> kType("OrvoCmtCameraFocus");

}  // namespace
