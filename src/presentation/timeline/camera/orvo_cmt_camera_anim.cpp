/*
 * Moves the rig's parent to a place chosen by StartPos, and plays a clip on the camera below it,
 * so that the clip's motion is relative to that place. OnPlay() saves the rig's state and gives
 * the rig a callback that undoes everything; OnStop() only asks the rig to end the animation that
 * was started under this command's instance id. Steps move the parent in the SELF mode alone, and
 * only while the rig still counts this command's animation as the current one.
 */
#include "platform/animation/animation.h"
#include "platform/render/cameras/camera.h"
#include "presentation/battle/orvo_battle_formation.h"
#include "presentation/timeline/camera/camera_command.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"

using namespace engine;

namespace {

constexpr const char* kClipName = "CameraAnim";
// Clips are made for a character that faces +X.
constexpr float kClipYaw = -90;

enum class CameraStartPos { SELF, TARGET, SELF_CENTER, TARGET_CENTER, SELF_NO_ROTATE };

EnumNames NamesOf(CameraStartPos) {
    using enum CameraStartPos;
    return {{"SELF", SELF},
            {"TARGET", TARGET},
            {"SELF_CENTER", SELF_CENTER},
            {"TARGET_CENTER", TARGET_CENTER},
            {"SELF_NO_ROTATE", SELF_NO_ROTATE}};
}

/// Puts the rig somewhere on the battlefield, and plays a clip on the camera from there.
class OrvoCmtCameraAnim : public CameraCommand {
public:
    static void Describe(Fields<OrvoCmtCameraAnim>& fields) {
        fields.Include<RampCommand>()
            .Add("StartPos", &OrvoCmtCameraAnim::StartPos)
            .Add("m_kAnimClip", &OrvoCmtCameraAnim::m_kAnimClip)
            .Add("MirrorCamera", &OrvoCmtCameraAnim::MirrorCamera)
            .Add("SkipParentRot", &OrvoCmtCameraAnim::SkipParentRot);
    }

private:
    void OnInit() override {
        CameraCommand::OnInit();
        const Ref<Camera> camera = Rig().GetCamera();
        // Without a camera this stays null, and CanPlay() then refuses to play.
        m_kAnim = camera ? camera->gameObject().GetOrAddComponent<Animation>() : nullptr;
    }

    bool CanPlay() const override { return m_kAnim && m_kAnimClip && !IsCameraSkipped(); }

    void OnPlay() override {
        CameraModule& rig = Rig();
        // The callback tests its reference, since the rig may call it when this command is gone.
        // It is registered before the saves below, so if the rig ends an earlier clip here, they
        // read the restored values.
        rig.StartCameraAnim(GetInstanceID(), [self = Ref(this)] {
            if (self) self->StopCameraAnim();
        });
        m_kParentOrgPos = rig.GetParentPos();
        m_kParentOrgRot = rig.GetParentRot();
        m_kOrgPos = GetSteadyPos();
        TakeOverCamera();
        rig.Enable = false;

        // Only x takes the mirror's sign: an actor scaled by 2 gives (-2, 2, 2) when mirrored. The
        // actor's x stands for its whole scale, which is taken to be uniform.
        rig.SetParentScale(Vector3(MirrorFactor(), 1, 1) * Actor().transform().GetLocalScale().x);
        PlaceRig();
        m_kAnim->AddClip(m_kAnimClip, kClipName);
        m_kAnim->Play(kClipName);
    }

    void OnStep(float) override {
        const auto progress = MiddleProgress();
        if (StartPos != CameraStartPos::SELF || !progress || !HasCamera()) return;
        Rig().SetParentPos(Vector3::Lerp(m_kParentStartPos, m_kParentEndPos, *progress));
    }

    void OnPauseChanged(bool paused) override {
        if (!m_kAnim) return;
        // While the clip is on the camera, a pause just holds it at speed 0. Without the clip, the
        // rig and the follow camera run during the pause and stand aside again after it, provided
        // that this command still has the camera.
        if (const auto state = m_kAnim->GetState(kClipName)) {
            state->speed = paused ? 0 : 1;
        } else if (HasCamera()) {
            Rig().Enable = paused;
            EnableFollowCamera(paused);
        }
    }

    void OnStop(bool) override { Rig().StopCameraAnim(GetInstanceID()); }

    /// False once another clip has taken over.
    bool HasCamera() const { return Rig().IsCameraAnim(GetInstanceID()); }

    float MirrorFactor() const {
        // In other play modes nothing is mirrored, whatever the side.
        const bool isBattle = m_kTimeLineCtrl->GetPlayMode() == PlayTimeLineMode::DEFAULT_MODE;
        return isBattle && MirrorCamera && !IsOnPlayerSide() ? -1 : 1;
    }

    void PlaceRig() {
        // The two centre modes set the position only, so the parent keeps the rotation it already
        // had.
        switch (StartPos) {
            case CameraStartPos::SELF: return PlaceRigForApproach();
            case CameraStartPos::TARGET: return PlaceRigOn(Target().transform().GetPosition(), Target());
            case CameraStartPos::SELF_CENTER: return Rig().SetParentPos(CenterOf(Actor()));
            case CameraStartPos::TARGET_CENTER: return Rig().SetParentPos(CenterOf(Target()));
            case CameraStartPos::SELF_NO_ROTATE: return PlaceRigOn(Actor().transform().GetPosition(), Actor());
        }
    }

    void PlaceRigOn(Vector3 position, const OrvoActorCtrl& facing) {
        // The yaw is -90 degrees as a rule, 90 when mirrored and 0 with SkipParentRot. The
        // rotation of the character is applied in all three cases.
        const Quaternion turn = Quaternion::Euler(0, SkipParentRot ? 0 : kClipYaw * MirrorFactor(), 0);
        Rig().SetParentPos(position);
        Rig().SetParentRot(facing.transform().GetRotation() * turn);
    }

    /// The rig travels as far as the target is beyond the distance that clips are made for.
    void PlaceRigForApproach() {
        const OrvoActorCtrl& actor = Actor();
        m_kParentStartPos = actor.GetActorPosition();
        // Equal ends keep the rig still, which is what an actor that targets itself needs.
        m_kParentEndPos = m_kParentStartPos;
        // With itself as the target there is no direction to travel or turn in, so the actor's own
        // facing is used.
        if (&Target() == &actor) return PlaceRigOn(m_kParentStartPos, actor);

        const Vector3 way = Target().GetActorPosition() - m_kParentStartPos;
        // A target 2 units beyond DefaultDis moves the end by 2 towards it; a nearer one is
        // clamped to 0, so the rig never backs away.
        m_kParentEndPos += way.Normalized() * std::max(way.Magnitude() - OrvoBattleFormation::DefaultDis, 0.0F);
        Rig().SetParentPos(m_kParentStartPos);
        // Here SkipParentRot leaves the parent's rotation untouched, while in PlaceRigOn() it
        // drops just the clip's yaw.
        if (SkipParentRot) return;
        Rig().SetParentRot(m_kParentOrgRot * Quaternion::FromToRotation(actor.transform().GetForward(), way));
    }

    void StopCameraAnim() {
        CameraModule& rig = Rig();
        // This comes before the early return, so that the rig is enabled again even when the
        // camera is gone.
        rig.Enable = true;
        if (!m_kAnim) return;  // the camera went with its scene

        m_kAnim->RemoveClip(kClipName);
        EnableFollowCamera(true);
        // The scale is not saved at play like the position and rotation; outside a clip the parent
        // is taken to have a scale of one.
        rig.SetParentScale(Vector3::One());
        rig.SetParentPos(m_kParentOrgPos);
        rig.SetParentRot(m_kParentOrgRot);
        // The camera's position is stored relative to its parent, so that has to be back first.
        rig.OnLateUpdate();
        SetSteadyPos(m_kOrgPos);
    }

    CameraStartPos StartPos = CameraStartPos::SELF;
    Ref<AnimationClip> m_kAnimClip;
    bool MirrorCamera = true;  // for the other side
    bool SkipParentRot = false;

    Ref<Animation> m_kAnim;
    Vector3 m_kOrgPos;
    Vector3 m_kParentOrgPos;
    Quaternion m_kParentOrgRot;
    // The ends of the approach, set by PlaceRigForApproach() and read by the steps in the SELF
    // mode.
    Vector3 m_kParentStartPos;
    Vector3 m_kParentEndPos;
};

const RegisterComponent<OrvoCmtCameraAnim> kType("OrvoCmtCameraAnim");

}  // namespace
