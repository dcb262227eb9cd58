/*
 * Keeps the pose of the main camera and of its parent in local space, and writes it to both in the
 * late update. `CheckCameraChange` notices another main camera; the late update and the
 * world-space accessors call it first. It releases the old camera, binds the new one and reads the
 * pose from that. World positions are converted through the parent or grandparent at the moment of
 * the call. Beside the pose, the module hides the camera through its culling mask and lends it to
 * one animation at a time.
 */
#include "world/cameras/camera_module.h"

#include "core/game_manager.h"
#include "platform/render/cameras/bloom.h"
#include "platform/render/cameras/post_process_layer.h"
#include "world/cameras/camera_hooks.h"
#include "world/cameras/helpers/sub_camera.h"
#include "world/cameras/module/reset_camera_transform.h"

using namespace engine;

namespace {

constexpr const char* kBlackCameraPath = "BattleCamera/CameraNode/Camera/BlackCamera";

}  // namespace

std::shared_ptr<CameraModule> CameraModule::Find() {
    const auto game = OrvoFramework::GameManager::GetInst();
    return game ? game->GetGameModule<CameraModule>(ModuleName::Camera) : nullptr;
}

Ref<Camera> CameraModule::SceneCamera() {
    const auto module = Find();
    return module ? module->GetCamera() : Camera::Main();
}

void CameraModule::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (const auto reset = camera->GetComponent<ResetCameraTransform>()) reset->Save();

    Fov = camera->fieldOfView;
    m_kPos = camera->transform().GetLocalPosition();
    m_kRot = camera->transform().GetLocalRotation();
    if (const Ref<Transform> parent = camera->transform().GetParent()) {
        m_kParentPos = parent->GetLocalPosition();
        m_kParentRot = parent->GetLocalRotation();
    }
    // This also runs at every change of camera, so offsets set for the previous one are dropped.
    ParentPosOffset = {};
    RotOffset = {};
    FovOffset = 0;
}

void CameraModule::OnLateUpdate() {
    // In the frame of a change the pose has only just been read from the new camera, so writing
    // waits for the next frame. Past this line `m_kLastMainCamera` is the main camera and not
    // null.
    if (!Camera::Main() || CheckCameraChange()) return;

    Transform& eye = m_kLastMainCamera->transform();
    if (const Ref<Transform> parent = eye.GetParent()) {
        parent->SetLocalPosition(m_kParentPos + ParentPosOffset);
        parent->SetLocalRotation(m_kParentRot);
    }
    // Comes before `GetFinalRot`, which asks this controller for its rotation, and runs even while
    // `Enable` is false.
    m_kGCamCtrl.OnLateUpdate();
    if (!Enable) return;

    eye.SetLocalPosition(m_kPos);
    eye.SetLocalRotation(GetFinalRot());
    m_kLastMainCamera->fieldOfView = Fov + FovOffset;
    // The listener stands where the eye is in the world, also while a command moves the rig.
    CameraHooks::Get().SetAudioListenerPosCameraModule(eye.GetPosition());
}

Ref<Camera> CameraModule::GetCamera() {
    CheckCameraChange();
    return m_kLastMainCamera;
}

bool CameraModule::CheckCameraChange() {
    const Ref<Camera> camera = Camera::Main();
    // Losing the main camera counts as a change too. The old one is released, and the stored pose
    // stays as it was, because `OnStart` returns early without a camera.
    if (camera == m_kLastMainCamera) return false;

    // Must come before the member is reassigned, since `ReleaseCamera` and `ActiveCamera` work on
    // `m_kLastMainCamera`.
    ReleaseCamera();
    m_kLastMainCamera = camera;
    if (camera) {
        m_kGCamCtrl.OnCameraChange(*camera);
        m_kAdjustCamFovCtrl.OnCameraChange(camera);
    }
    PostProcessSwitch();
    OnStart();
    return true;
}

void CameraModule::ReleaseCamera() {
    if (m_kLastMainCamera) {
        if (const auto reset = m_kLastMainCamera->GetComponent<ResetCameraTransform>()) reset->Reset();
        ActiveCamera(true);
    }
    // If the old camera was destroyed while hidden, its mask is still cached here and would
    // otherwise be given to the next camera.
    m_iMaskCache = 0;
}

void CameraModule::ActiveCamera(bool bActive) {
    if (!m_kLastMainCamera) return;
    LayerMask& mask = m_kLastMainCamera->cullingMask;
    if (bActive) {
        // A cached 0 means that nothing is hidden, so showing a visible camera leaves its mask
        // alone.
        if (m_iMaskCache != 0) mask = std::exchange(m_iMaskCache, 0);
        return;
    }
    // Hiding twice keeps the first mask. Caching again would store the 0 of the hidden camera, and
    // the real mask would be lost.
    if (m_iMaskCache != 0) {
        Log::Error("[ActiveCamera]MaskCache not zero");
    } else {
        m_iMaskCache = mask;
    }
    mask = 0;
}

void CameraModule::PostProcessSwitch() {
    if (!m_kLastMainCamera) return;
    if (const auto bloom = m_kLastMainCamera->GetComponent<Bloom>()) bloom->SetEnabled(IsPostProcessOn);
    if (const auto layer = m_kLastMainCamera->GetComponent<PostProcessLayer>()) layer->SetEnabled(IsPostProcessOn);
}

Ref<Transform> CameraModule::GetRigParent() {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->transform().GetParent() : nullptr;
}

Vector3 CameraModule::GetParentPos() {
    const Ref<Transform> parent = GetRigParent();
    if (!parent) return {};
    const Ref<Transform> grandparent = parent->GetParent();
    // The stored position is in the grandparent's space: (0, 2, 0) under an unrotated, unscaled
    // grandparent at (10, 0, 0) gives (10, 2, 0). `ParentPosOffset` is not included.
    return grandparent ? grandparent->TransformPoint(m_kParentPos) : m_kParentPos;
}

void CameraModule::SetParentPos(Vector3 position) {
    const Ref<Transform> parent = GetRigParent();
    if (!parent) return;
    const Ref<Transform> grandparent = parent->GetParent();
    m_kParentPos = grandparent ? grandparent->InverseTransformPoint(position) : position;
}

Quaternion CameraModule::GetParentRot() {
    return GetRigParent() ? m_kParentRot : Quaternion::Identity();
}

void CameraModule::SetParentRot(Quaternion rotation) {
    // Checked before the value is stored; a change noticed afterwards would overwrite it with the
    // new camera's rotation.
    CheckCameraChange();
    m_kParentRot = rotation;
}

Vector3 CameraModule::GetParentScale() {
    const Ref<Transform> parent = GetRigParent();
    return parent ? parent->GetLocalScale() : Vector3::One();
}

void CameraModule::SetParentScale(Vector3 scale) {
    if (const Ref<Transform> parent = GetRigParent()) parent->SetLocalScale(scale);
}

Vector3 CameraModule::GetPos() {
    const Ref<Transform> parent = GetRigParent();
    // Uses the parent as it stands in the scene. A position or rotation given to `SetParentPos` or
    // `SetParentRot` shows here only after `OnLateUpdate` has written it.
    return parent ? parent->TransformPoint(m_kPos) : m_kPos;
}

void CameraModule::SetPos(Vector3 position) {
    const Ref<Transform> parent = GetRigParent();
    m_kPos = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion CameraModule::GetRot() {
    const Ref<Transform> parent = GetRigParent();
    return parent ? parent->GetRotation() * m_kRot : m_kRot;
}

void CameraModule::SetRot(Quaternion rotation) {
    const Ref<Transform> parent = GetRigParent();
    // Undoes the product in `GetRot`: with the parent turned 90 degrees about the vertical axis, a
    // wanted 120 degrees about it is stored as 30.
    m_kRot = parent ? parent->GetRotation().Inverse() * rotation : rotation;
}

Quaternion CameraModule::GetFinalRot() const {
    // The order matters: the offset and the gravity rotation turn the camera about its own axes,
    // as `m_kRot` has left them.
    return m_kRot * RotOffset * m_kGCamCtrl.GetGravityRotate();
}

void CameraModule::SaveFov() {
    if (const Ref<Camera> camera = GetCamera()) m_fFovOld = camera->fieldOfView;
}

void CameraModule::CreateBlackCamera() {
    CheckCameraChange();
    if (!m_kBlackCamera) m_kBlackCamera = SubCamera::CreateSubCamera(kBlackCameraPath);
}

void CameraModule::ShowBlackCamera(bool bIsShow) {
    if (m_kBlackCamera) m_kBlackCamera->ShowSubCamera(bIsShow);
}

void CameraModule::StartCameraAnim(int iInstanceID, std::function<void()> kStopCallBack) {
    // The running animation's stop action finishes before the new owner is recorded, also when the
    // same id starts again.
    EndCameraAnim();
    m_iCameraAnimID = iInstanceID;
    m_kCameraAnimStopCallBack = std::move(kStopCallBack);
}

void CameraModule::StopCameraAnim(int iInstanceID) {
    // An animation that has been replaced cannot stop its successor: once 9 has taken over from 7,
    // a stop for 7 does nothing.
    if (iInstanceID == m_iCameraAnimID) EndCameraAnim();
}

void CameraModule::EndCameraAnim() {
    // Cleared first: the action may stop or start an animation itself.
    m_iCameraAnimID = 0;
    if (const auto stop = std::exchange(m_kCameraAnimStopCallBack, nullptr)) stop();
}
