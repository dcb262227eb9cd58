/*
 * Moves the camera module step by step toward a goal position that depends on the target's
 * configuration. For the player and for areas the goal lies on a curve placed at the look point,
 * at the shared zoom; for a point it lies on a fixed orbit. Each step first eases the working
 * configuration, then finds the goal, and then jumps or eases the module there. `SetTarget` must
 * come before the first step, since it supplies the target and both configurations. When an
 * animation gives the camera back, an offset that fades out joins its last position to the goal.
 */
#include "world/cameras/follow/head_look_camera.h"

#include "platform/physics/physics.h"
#include "platform/tween/tweens.h"
#include "world/cameras/camera_module.h"

using namespace engine;

namespace {

const RegisterComponent<HeadLookCamera> kHeadLookCameraType("HeadLookCamera");

constexpr float kFarthestZoom = 100;
constexpr std::string_view kBlockTag = "Block_01";

constexpr float kGlideStartSpeed = 1;
constexpr float kGlideEndSpeed = 10;
constexpr float kGlideSeconds = 1;

Quaternion TurnOf(const HeadLookCameraConfig& config) {
    return Quaternion::Euler(config.m_PitchAngle, config.m_YawAngle, 0);
}

Vector3 NotBelow(Vector3 point, Vector3 floor) {
    return point.WithY(std::max(point.y, floor.y));
}

}  // namespace

float HeadLookCamera::Patch_DistancePect = 0;
const ClassState HeadLookCamera::kClassState(Patch_DistancePect);

void HeadLookCamera::Describe(Fields<HeadLookCamera>& fields) {
    fields.Add("m_Target", &HeadLookCamera::m_Target)
        .Add("m_DistancePect_Init", &HeadLookCamera::m_DistancePect_Init)
        .Add("m_ZoomScale", &HeadLookCamera::m_ZoomScale)
        .Add("m_ConfigPlayerObj", &HeadLookCamera::m_ConfigPlayerObj)
        .Add("IsUseCameraBlock", &HeadLookCamera::IsUseCameraBlock)
        .Add("tempCameraChangeSpeed", &HeadLookCamera::tempCameraChangeSpeed);
}

void HeadLookCamera::OnCreate() {
    // A camera created later keeps the zoom the others are using, unless that is 0.
    if (Patch_DistancePect == 0) ResetDistancePect();
    if (m_ConfigPlayerObj) {
        m_ConfigPlayerObj->ResetCurve();
        return;
    }
    m_ConfigPlayerObj = gameObject().GetOrAddComponent<HeadLookCameraConfigObj>();
    m_ConfigPlayerObj->SetHasCurve(true);
}

void HeadLookCamera::SetTarget(const Ref<GameObject>& target, const HeadLookCameraConfigPtr& kConfig, bool bInArea) {
    using enum HeadLookCameraType;
    m_Target = target;
    m_isPlayerConfig = !kConfig || bInArea;
    if (m_isPlayerConfig) {
        // The curve takes over from an orbit with its configuration at once; the position is
        // smoothed by `m_change_offset` instead.
        if (m_LastConfigType == Point) m_tryPlayerChangePFConfig = true;
        m_LastConfigType = kConfig ? Area : Player;
    } else {
        m_change_offset = {};
        m_LastConfigType = Point;
    }

    // Before `OnCreate` the player's object is not yet known.
    const auto player = m_ConfigPlayerObj ? m_ConfigPlayerObj : GetComponent<HeadLookCameraConfigObj>();
    m_NowTargetConfig = kConfig || !player ? kConfig : player->m_Config;
    // The working copy is made once and then eased, so the shared configurations are not written
    // to. It exists whenever `m_NowTargetConfig` does, which `FollowTarget` relies on.
    if (!m_NowConfig && m_NowTargetConfig) m_NowConfig = HeadLookCameraConfig::ModelledOn(*m_NowTargetConfig);
}

void HeadLookCamera::CameraAniState(bool bIsOn, bool isForce) {
    const auto module = CameraModule::Find();
    if (!module) return;

    const Ref<Camera> camera = module->GetCamera();
    // Applies only while the module is off, so a repeated call to take the camera back does not
    // restart the glide.
    if (!bIsOn && !module->Enable && camera) {
        m_trySetStartAniOffset = true;
        if (isForce) {
            // The module is still disabled here, and without the force flag this step would return
            // early.
            FollowTarget(Time::GetDeltaTime(), true);
        } else {
            m_startAni_StartPos = camera->transform().GetPosition();
            module->SetPos(m_startAni_StartPos);
            module->SetRot(camera->transform().GetRotation());
        }
    }
    module->Enable = !bIsOn;
}

void HeadLookCamera::ChangeCameraDistanceByOffset(float fOffset) {
    // A NaN would pass both limits below and stay in the shared zoom from then on.
    if (std::isnan(fOffset)) return;
    const float closest = m_NowTargetConfig ? m_NowTargetConfig->m_DistancePectMin : -Mathf::kInfinity;
    // At a scale of 0.02, an input of 100 adds 2 percent; from 99 that gives 101, which is cut to
    // 100.
    const float zoom = Patch_DistancePect + m_ZoomScale * fOffset;
    Patch_DistancePect = zoom > kFarthestZoom ? kFarthestZoom : std::max(zoom, closest);
}

void HeadLookCamera::FollowTarget(float deltaTime, bool isForce) {
    if (deltaTime <= 0 || !m_Target || !m_NowTargetConfig) return;
    const auto module = CameraModule::Find();
    if (!module || !(isForce || module->Enable)) return;

    const float ease = m_NowTargetConfig->m_ChangeSpeed * deltaTime;
    EaseConfig(ease);
    const Vector3 lookPoint = m_Target->transform().GetPosition() + m_NowConfig->m_CameraLookOffset;
    if (!m_isPlayerConfig) {
        MoveToward(*module, GoalOnOrbit(ease), lookPoint, deltaTime);
    } else if (ChangeCameraImmediately) {
        JumpTo(*module, GoalOnCurve(lookPoint, ease), lookPoint);
    } else {
        m_change_offset = Vector3::Lerp(m_change_offset, {}, ease);
        MoveToward(*module, GoalOnCurve(lookPoint, ease) + m_change_offset, lookPoint, deltaTime);
    }
}

void HeadLookCamera::EaseConfig(float ease) {
    // The exchange comes first, so that the request is used up even when `ChangeCameraImmediately`
    // would snap anyway.
    const bool snaps = std::exchange(m_tryPlayerChangePFConfig, false) || ChangeCameraImmediately;
    if (snaps) m_NowConfig->SnapTo(*m_NowTargetConfig);
    m_NowConfig->EaseToward(*m_NowTargetConfig, ease);
}

Vector3 HeadLookCamera::GoalOnCurve(Vector3 lookPoint, float ease) {
    const float closest = m_NowTargetConfig->m_DistancePectMin;
    // A configuration with a higher minimum draws the zoom up gradually: from 20 toward 30 with an
    // ease of 0.1, it becomes 21.
    if (Patch_DistancePect < closest) Patch_DistancePect = Mathf::Lerp(Patch_DistancePect, closest, ease);
    m_NowConfig->m_DistancePect = Patch_DistancePect;

    if (m_ConfigPlayerObj) m_ConfigPlayerObj->LerpToNewCurve(m_NowTargetConfig->CurvePoints, ease);
    const Ref<BezierCurve> curve = m_ConfigPlayerObj ? m_ConfigPlayerObj->GetCurve() : nullptr;
    if (!curve) return NotBelow({}, lookPoint);

    // The curve has to be placed and turned before it is sampled, because its points give world
    // positions.
    curve->transform().SetPosition(lookPoint);
    curve->transform().SetRotation(TurnOf(*m_NowConfig));
    return NotBelow(curve->GetPointAt(Patch_DistancePect / kFarthestZoom).position, lookPoint);
}

Vector3 HeadLookCamera::GoalOnOrbit(float ease) {
    const HeadLookCameraConfig& point = *m_NowTargetConfig;
    // A distance of 8 at 50 percent gives 4.
    const float distance = point.m_Distance * point.m_DistancePect / kFarthestZoom;
    const Vector3 goal = m_Target->transform().GetPosition() + TurnOf(point) * Vector3::Back() * distance;
    // Taken once, on the first step toward the point. If the goal went from 10 to 4 on one axis,
    // the offset is -6; added to the curve's goal on return, it starts the camera near 4 and fades
    // out.
    if (Vector3::Approximately(m_change_offset, {})) m_change_offset = goal - m_last_CameraDesPos;
    return Vector3::Lerp(m_last_CameraDesPos, goal, ease);
}

void HeadLookCamera::JumpTo(CameraModule& module, Vector3 goal, Vector3 lookPoint) {
    module.SetPos(goal);
    module.SetRot(Quaternion::LookRotation(lookPoint - goal));
    m_change_offset = {};
    m_startAni_StartPos = goal;
    // Later steps ease from here, as if the camera had always been at this goal.
    m_last_CameraDesPos = goal;
    ChangeCameraImmediately = false;
}

void HeadLookCamera::MoveToward(CameraModule& module, Vector3 goal, Vector3 lookPoint, float deltaTime) {
    // Stored before obstacles change the goal, so that a block does not disturb the easing of
    // later orbit steps.
    m_last_CameraDesPos = goal;
    const Quaternion look = Quaternion::LookRotation(lookPoint - goal);

    std::optional<Vector3> block;
    if (IsUseCameraBlock) {
        block = FindBlock(goal, lookPoint);
        goal = block ? *block : Vector3::Lerp(module.GetPos(), goal, m_NowConfig->m_CameraSpeed * deltaTime);
    }
    goal = NotBelow(goal, m_Target->transform().GetPosition());

    // Must follow the last change to the goal, as the glide's offset is measured from it.
    if (std::exchange(m_trySetStartAniOffset, false)) StartEntryGlide(goal);
    if (!m_isLeaveHomeCameraAni) tempCameraChangeSpeed = m_NowConfig->m_CameraSpeed;
    m_startAni_PosOffset = Vector3::Lerp(m_startAni_PosOffset, {}, m_NowTargetConfig->m_ChangeSpeed * deltaTime);

    const float fraction = tempCameraChangeSpeed * deltaTime;
    module.SetPos(Vector3::Lerp(module.GetPos(), goal + m_startAni_PosOffset, fraction));
    module.Fov = m_NowConfig->m_CameraFOV;
    // In front of a block the camera keeps its rotation, because `look` was computed for the
    // unblocked goal.
    if (!block) module.SetRot(Quaternion::Lerp(module.GetRot(), look, fraction));
}

std::optional<Vector3> HeadLookCamera::FindBlock(Vector3 goal, Vector3 lookPoint) const {
    const Vector3 origin = m_Target->transform().GetPosition();
    const Ray ray(origin, goal - lookPoint);
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, Vector3::Distance(origin, goal), LayerMask::Everything());
    // Other colliders are dropped before the nearest is chosen, or an untagged one in front would
    // hide the block.
    std::erase_if(hits, [](const RaycastHit& hit) { return hit.collider->gameObject().GetTag() != kBlockTag; });
    if (hits.empty()) return std::nullopt;
    return std::ranges::min(hits, {}, &RaycastHit::distance).point;
}

void HeadLookCamera::StartEntryGlide(Vector3 goal) {
    // Goal plus offset is the start position, so the glide begins where the animation left the
    // camera.
    m_startAni_PosOffset = m_startAni_StartPos - goal;
    m_isLeaveHomeCameraAni = true;
    tempCameraChangeSpeed = kGlideStartSpeed;

    // A tween never completes after its target has gone.
    Tweens::Field(Ref<Component>(this), "tempCameraChangeSpeed", kGlideEndSpeed, kGlideSeconds)->OnCompleted([this] {
        // From the next step on, the configuration sets the follow speed again.
        m_isLeaveHomeCameraAni = false;
    });
}
