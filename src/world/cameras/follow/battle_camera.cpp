/*
 * Follows one target with the camera module, easing position and rotation toward a framing after
 * each frame's movement. Choosing a target copies its framing into the members, and the late step
 * computes the wanted pose from them and from the target's current transform. A jump writes the
 * same pose without easing. Without a target or a camera module, nothing moves.
 */
#include "world/cameras/follow/battle_camera.h"

#include "world/cameras/camera_module.h"

namespace {

const RegisterComponent<CamCfg> kCamCfgType("CamCfg");
const RegisterComponent<BattleCamera> kBattleCameraType("BattleCamera");

// Stands in for a rotation smoothing of 0, which would otherwise divide the frame time by zero.
constexpr float kLeastRotationSmoothing = 0.01F;

}  // namespace

void offset_cfg::Describe(Fields<offset_cfg>& fields) {
    fields.Add("vectorOffset", &offset_cfg::vectorOffset)
        .Add("rotationOffset", &offset_cfg::rotationOffset)
        .Add("vectorSmooth", &offset_cfg::vectorSmooth)
        .Add("rotationSmooth", &offset_cfg::rotationSmooth);
}

void CamCfg::Describe(Fields<CamCfg>& fields) {
    fields.Add("offset_config", &CamCfg::offset_config)
        .Add("vectorSmooth", &CamCfg::vectorSmooth)
        .Add("rotationSmooth", &CamCfg::rotationSmooth);
}

void BattleCamera::Describe(Fields<BattleCamera>& fields) {
    fields.Add("VorlinkDefaultOffset_", &BattleCamera::VorlinkDefaultOffset_)
        .Add("VorlinkEvolutionOffset_", &BattleCamera::VorlinkEvolutionOffset_)
        .Add("PlayerTargetOffset", &BattleCamera::PlayerTargetOffset);
}

int BattleCamera::StepOrder() const {
    return CameraModule::kFollowerStepOrder;
}

void BattleCamera::CameraLook(const Ref<Transform>& target, bool bIsEvolution, bool bImmediate) {
    _target = target;
    // An evolution ignores the model's own framing, even if it has one.
    const Ref<CamCfg> own = target && !bIsEvolution ? target->GetComponent<CamCfg>() : nullptr;
    if (own) {
        UseFraming({own->offset_config, {}, own->vectorSmooth, own->rotationSmooth}, {});
    } else {
        UseFraming(bIsEvolution ? VorlinkEvolutionOffset_ : VorlinkDefaultOffset_, PlayerTargetOffset);
    }
    if (bImmediate) ImmediateCamera();
}

void BattleCamera::UseFraming(const offset_cfg& framing, Vector3 lookOffset) {
    camera_cfg = framing.vectorOffset;
    _rotOffset = framing.rotationOffset;
    _posOffset = lookOffset;
    // `cameraVelocity` is left alone, so a change of target without a jump carries the camera's
    // present speed into the new easing.
    cameraPositionSmoothing = framing.vectorSmooth;
    cameraRotationSmoothing = framing.rotationSmooth == 0 ? kLeastRotationSmoothing : framing.rotationSmooth;
}

BattleCamera::Framing BattleCamera::GetFraming() const {
    const Quaternion turn = Quaternion::Euler(_target->GetLocalEulerAngles() + _rotOffset);
    const Vector3 lookPoint = _target->GetPosition() + _target->TransformDirection(_posOffset);
    const Vector3 sight = turn * camera_cfg;
    // An unturned offset of (0, -2, 5) and a look point at (0, 1, 0) put the camera at (0, 3, -5),
    // looking along the offset.
    return {lookPoint - sight, Quaternion::LookRotation(sight)};
}

void BattleCamera::ImmediateCamera() {
    const auto module = CameraModule::Find();
    if (!module || !_target) return;
    const Framing framing = GetFraming();
    module->SetPos(framing.position);
    module->SetRot(framing.rotation);
    // Speed left from before the jump would push the camera off its goal in the next late step.
    cameraVelocity = {};
    module->OnLateUpdate();
}

void BattleCamera::OnLateFrame() {
    const auto module = CameraModule::Find();
    if (!module || !_target) return;
    const Framing framing = GetFraming();
    const float deltaTime = Time::GetDeltaTime();
    module->SetPos(Vector3::SmoothDamp(module->GetPos(), framing.position, cameraVelocity, cameraPositionSmoothing,
                                       Mathf::kInfinity, deltaTime));
    // A larger smoothing turns more slowly: 8 at a frame time of 0.02 closes 0.0025 of the gap.
    module->SetRot(Quaternion::Lerp(module->GetRot(), framing.rotation, deltaTime / cameraRotationSmoothing));
}
