/*
 * Turns taps and pans on a map into camera movement. Dragging, gliding and retargeting all end up
 * in the look offset of the configuration that HeadLook returns, so the latest writer wins. Begin
 * has to run before gestures arrive, since it registers the recognizers and works out the rotation
 * that maps a drag onto the ground. InitSceneBound supplies the corners that panning and clamped
 * glides are held to.
 */
#include "world/cameras/follow/map_camera_ctrl.h"

#include "platform/physics/physics.h"
#include "world/cameras/camera_module.h"

using namespace engine;

namespace {

constexpr float kTapReach = 1000;

}  // namespace

void MapCameraCtrl::Describe(Fields<MapCameraCtrl>& fields) {
    fields.Add("EventLayer", &MapCameraCtrl::EventLayer)
        .Add("DragSpeed", &MapCameraCtrl::DragSpeed)
        .Add("_playerLookPoint", &MapCameraCtrl::PlayerLookPoint)
        .Add("NeedPanAction", &MapCameraCtrl::NeedPanAction)
        .Add("_headLookObj", &MapCameraCtrl::_headLookObj)
        .Add("_camFollow", &MapCameraCtrl::_camFollow)
        .Add("Target", &MapCameraCtrl::Target)
        .Add("BoundsOffset", &MapCameraCtrl::BoundsOffset);
}

// The recognizers are declared before the connections and so exist by the time these are made. The
// handlers capture this, which ties them to the object's address.
MapCameraCtrl::MapCameraCtrl()
    : m_Tapped(_tapRecognizer->Recognized.Connect([this] { _OnGestureTap(); })),
      m_Panned(_panRecognizer->Recognized.Connect([this] { OnGesturePan(); })) {}

HeadLookCameraConfigPtr MapCameraCtrl::RequireConfig() const {
    if (!_headLookObj) throw Error("the map camera has no _headLookObj");
    return HeadLook();
}

HeadLookCamera& MapCameraCtrl::RequireFollower() const {
    if (!_camFollow) throw Error("the map camera has no _camFollow");
    return *_camFollow;
}

void MapCameraCtrl::Begin() {
    // The zoom is shared through a static, so the old value is kept for End to put back. The calls
    // must come in pairs: a second Begin would save the 0 set here instead.
    _pathDistance = std::exchange(HeadLookCamera::Patch_DistancePect, 0);
    Single<GestureDispatcher>().Add(_tapRecognizer);
    Single<GestureDispatcher>().Add(_panRecognizer);
    // Just the yaw is used, which keeps a drag level however steeply the camera looks down. A yaw
    // changed later counts from the next Begin.
    if (const auto config = HeadLook()) _dragRot = Quaternion::Euler(0, config->m_YawAngle, 0);
}

void MapCameraCtrl::End() {
    Single<GestureDispatcher>().Remove(_tapRecognizer);
    Single<GestureDispatcher>().Remove(_panRecognizer);
    HeadLookCamera::Patch_DistancePect = _pathDistance;
}

void MapCameraCtrl::CameraFollowTarget(const Ref<GameObject>& target, bool bImmediately) {
    // Both requirements are checked before anything is changed, so a throw leaves the old target
    // in place.
    HeadLookCamera& follower = RequireFollower();
    const HeadLookCameraConfigPtr config = RequireConfig();
    Target = target;
    follower.SetTarget(target, nullptr, false);
    follower.ResetDistancePect();
    follower.ChangeCameraImmediately = bImmediately;

    // Taking the camera back starts a glide from where it stands.
    follower.CameraAniState(true);
    follower.CameraAniState(false);
    // Any offset panned up around the former target is dropped here.
    config->m_CameraLookOffset = PlayerLookPoint;
    follower.tempCameraChangeSpeed = config->m_CameraSpeed;
}

void MapCameraCtrl::ChangeCameraDistance(float offset) {
    RequireFollower().ChangeCameraDistanceByOffset(offset);
}

void MapCameraCtrl::MoveCameraOffset(Vector3 offset, float time, bool needClamp, GlideCallBack onFinish) {
    const HeadLookCameraConfigPtr config = RequireConfig();
    Vector3 goal = config->m_CameraLookOffset + offset;
    if (needClamp) goal = Clamp(goal, _minCorner, _maxCorner);

    const TweenOf<Vector3> glide = Tweens::Field(config, "m_CameraLookOffset", goal, time);
    // The glide stores this callback, so capturing it by a shared pointer would make it own itself
    // and never be freed.
    glide->OnCompleted([onFinish, finished = std::weak_ptr(glide)] { onFinish(finished.lock()); });
}

void MapCameraCtrl::InitSceneBound(const std::vector<float>& allpos) {
    // A trailing value without a partner is ignored. The first pair replaces the old bounds and
    // later ones widen them: with no BoundsOffset, 4, -2, -6, 10 gives corners (-6, -2) and (4,
    // 10) in x and z.
    for (size_t i = 0; i + 1 < allpos.size(); i += 2) {
        const Vector3 corner = Vector3(allpos[i], 0, allpos[i + 1]) + BoundsOffset.WithY(0);
        _minCorner = i == 0 ? corner : Vector3::Min(_minCorner, corner);
        _maxCorner = i == 0 ? corner : Vector3::Max(_maxCorner, corner);
    }
}

Vector3 MapCameraCtrl::Clamp(Vector3 value, Vector3 min, Vector3 max) {
    return {Mathf::Clamp(value.x, min.x, max.x), value.y, Mathf::Clamp(value.z, min.z, max.z)};
}

Ref<Camera> MapCameraCtrl::SceneCamera() {
    if (!_sceneCam) _sceneCam = CameraModule::SceneCamera();
    return _sceneCam;
}

void MapCameraCtrl::_OnGestureTap() {
    // The call to SceneCamera also fills _sceneCam, which the next line uses directly.
    if (_tapRecognizer->isOnUI || !SceneCamera()) return;
    const Ray ray = _sceneCam->ScreenPointToRay(_tapRecognizer->touchLocation());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, kTapReach, EventLayer);
    OnTapAction(hit ? &hit->collider->gameObject() : nullptr);
}

void MapCameraCtrl::OnGesturePan() {
    if (_panRecognizer->isOnUI || !NeedPanAction) return;
    const Vector2 drag = _panRecognizer->GetDelta();
    // The signs are reversed so that the ground seems to follow the finger: at a yaw of 0 and the
    // default speed, 100 pixels to the right move the look point by -0.8 in x.
    const Vector3 move = _dragRot * Vector3(-drag.x, 0, -drag.y) * DragSpeed;
    if (Target && _headLookObj) PanLookOffset(*HeadLook(), move);
    // Listeners get the full move, before bounds and constraints cut it, and get it even when
    // there is no target to pan around.
    OnPanAction(move.x, move.z);
}

void MapCameraCtrl::PanLookOffset(HeadLookCameraConfig& config, Vector3 move) const {
    const Vector3 origin = Target->transform().GetPosition();
    const Vector3 current = config.m_CameraLookOffset;
    // The bounds apply to the point looked at, so the target's position is added for the clamp and
    // taken off again. With the target at x = 10, an offset of 2, a move of 5 and a bound of 15,
    // the point 17 becomes 15 and the offset 5.
    Vector3 offset = Clamp(origin + current + move, _minCorner, _maxCorner) - origin;
    if (config.m_ConstrainZ) {
        offset.z = current.z;
    } else if (config.m_ConstrainX) {
        offset.x = current.x;
    }
    config.m_CameraLookOffset = offset;
}
