/*
 * Glides the camera module to a pose, closing a fraction of the remaining gap each late frame, and
 * reports finished pans to its listeners. MoveTo stores the goal and starts the glide, OnLateFrame
 * carries it out, and SetTarget jumps instead. The pan does not move the camera here; a listener
 * decides what to do with it.
 */
#include "world/cameras/helpers/lerp_move_camera.h"

#include "world/cameras/camera_module.h"

using namespace engine;

namespace {

const RegisterComponent<LerpMoveCamera> kLerpMoveCameraType("LerpMoveCamera");

float LargestAxis(Vector3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

void LerpMoveCamera::Describe(Fields<LerpMoveCamera>& fields) {
    fields.Add("m_fSpeed", &LerpMoveCamera::m_fSpeed)
        .Add("m_fFinishEpsilon", &LerpMoveCamera::m_fFinishEpsilon)
        .Add("m_fSpeedUpEpsilon", &LerpMoveCamera::m_fSpeedUpEpsilon);
}

int LerpMoveCamera::StepOrder() const {
    return CameraModule::kFollowerStepOrder;
}

void LerpMoveCamera::OnCreate() {
    m_CamModule = CameraModule::Find();
    m_Panned = m_PanRecognizer->Completed.Connect([this] { ReportPan(); });
}

void LerpMoveCamera::OnEnabled() {
    // Registered just while enabled, so a disabled camera reports no pans.
    Single<GestureDispatcher>().Add(m_PanRecognizer);
}

void LerpMoveCamera::OnDisabled() {
    Single<GestureDispatcher>().Remove(m_PanRecognizer);
}

void LerpMoveCamera::ReportPan() const {
    if (m_PanRecognizer->isOnUI) return;
    OnPanFinished(Vector3(m_PanRecognizer->GetEndPoint() - m_PanRecognizer->GetStartPoint()));
}

void LerpMoveCamera::MoveTo(const Ref<Transform>& target) {
    if (target) MoveTo(target->GetPosition(), target->GetRotation());
}

void LerpMoveCamera::MoveTo(Vector3 position, Quaternion rotation) {
    m_kTargetPos = position;
    m_kTargetRot = rotation;
    // Undoes the speeding up that the end of an earlier glide left behind.
    m_fRealSpeed = m_fSpeed;
    m_bDoFocus = true;
}

void LerpMoveCamera::SetTarget(const Ref<Transform>& target) {
    if (!m_CamModule || !target) return;
    m_CamModule->SetPos(target->GetPosition());
    m_CamModule->SetRot(target->GetRotation());
    // Otherwise a glide under way would pull the camera off again. OnMoveFinished is not called
    // for a jump.
    StopMove();
}

void LerpMoveCamera::EnableCameraModule(bool enable) {
    if (m_CamModule) m_CamModule->Enable = enable;
}

void LerpMoveCamera::OnLateFrame() {
    if (!m_bDoFocus || !m_CamModule) return;
    const Vector3 position = Vector3::Slerp(m_CamModule->GetPos(), m_kTargetPos, m_fRealSpeed);
    m_CamModule->SetPos(position);
    m_CamModule->SetRot(Quaternion::Slerp(m_CamModule->GetRot(), m_kTargetRot, m_fRealSpeed));

    // The position alone decides when the glide is over; a gap of (0.3, -0.5, 0) counts as 0.5.
    const float gap = LargestAxis(position - m_kTargetPos);
    if (gap <= m_fFinishEpsilon) {
        StopMove();  // first, since the callback may start the next glide
        OnMoveFinished();
    } else if (gap <= m_fSpeedUpEpsilon) {
        // A fixed fraction of a shrinking gap would make the last stretch drag on, so near the
        // goal the fraction grows, by 1 for a second spent there.
        m_fRealSpeed += Time::GetDeltaTime();
    }
}
