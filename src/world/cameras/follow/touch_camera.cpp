/*
 * Orbits the camera around a fixed centre, with yaw, pitch and distance as the state that gestures
 * change. Active takes these from the camera's present pose; touches or the mouse then feed
 * DoRotate and DoZoom, and both finish in MoveCamera, which places the camera afresh from the
 * three values. Each gesture remembers its last reading in an optional, and an empty one means
 * that the next reading is a starting point and not a movement.
 */
#include "world/cameras/follow/touch_camera.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "world/cameras/camera_module.h"

using namespace engine;

namespace {

const RegisterComponent<TouchCamera> kTouchCameraType("TouchCamera");

constexpr int kLeftButton = 0;

}  // namespace

void TouchCamera::Describe(Fields<TouchCamera>& fields) {
    fields.Add("RotateSpeed", &TouchCamera::RotateSpeed)
        .Add("ZoomSpeed", &TouchCamera::ZoomSpeed)
        .Add("MobileZoomSeepd", &TouchCamera::MobileZoomSeepd)
        .Add("RotateYMin", &TouchCamera::RotateYMin)
        .Add("RotateYMax", &TouchCamera::RotateYMax)
        .Add("DistanceMin", &TouchCamera::DistanceMin)
        .Add("DistanceMax", &TouchCamera::DistanceMax);
}

void TouchCamera::Active(bool bIsActive) {
    isActive = bIsActive;
    if (!m_kCenter) m_kCenter = GameObject::Find("BattleCamera/Node5_BattleTactics");
    if (!m_kCenter) Log::Error("[TouchCamera]no this node:BattleCamera\\Node5_BattleTactics");
    const auto module = CameraModule::Find();
    if (!isActive || !m_kCenter || !module) return;

    // Readings left from an earlier session would turn the first touch into a jump.
    oldTouchPosition.reset();
    oldTouchDistance.reset();
    oldRotateMousePosition.reset();
    // The camera itself is not moved yet. If it stands 30 units away, the distance starts at 20 by
    // default, and the first gesture brings it in.
    distance = ClampDistance(Vector3::Distance(module->GetPos(), m_kCenter->transform().GetPosition()));
    const Vector3 angles = module->GetRot().EulerAngles();
    x = angles.y;
    y = ClampPitch(angles.x);
}

void TouchCamera::OnFrame() {
    if (!isActive) return;
    const std::vector<Touch>& touches = Input::GetTouches();
    if (touches.size() == 1) {
        Drag(oldTouchPosition, touches[0].position);
    } else {
        // A second finger ends the drag too. Without the reset, lifting it again would rotate by
        // all the movement made during the pinch.
        oldTouchPosition.reset();
    }
    if (touches.size() >= 2) {
        Pinch(Vector2::Distance(touches[0].position, touches[1].position));
    } else {
        oldTouchDistance.reset();
    }
}

void TouchCamera::DeskopInput() {
    if (Input::GetMouseButton(kLeftButton)) {
        Drag(oldRotateMousePosition, Input::GetMousePosition());
    } else {
        oldRotateMousePosition.reset();
    }
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) DoZoom(wheel * ZoomSpeed);
}

void TouchCamera::Drag(std::optional<Vector2>& last, Vector2 position) {
    if (last) DoRotate(position - *last);
    last = position;
}

void TouchCamera::Pinch(float spread) {
    // Fingers going from 200 to 203 pixels apart bring the camera 3 units closer at the default
    // speed.
    if (oldTouchDistance) DoZoom((spread - *oldTouchDistance) * MobileZoomSeepd);
    oldTouchDistance = spread;
}

void TouchCamera::DoRotate(Vector2 delta) {
    x += delta.x * RotateSpeed;
    // The stored pitch is clamped, not just the pose, so a drag back from a limit takes effect at
    // once.
    y = ClampPitch(y - delta.y * RotateSpeed);
    MoveCamera();
}

void TouchCamera::DoZoom(float delta) {
    distance = ClampDistance(distance - delta);
    MoveCamera();
    // Set after the move, so it is the next blocked move that corrects the distance, when the
    // module already holds the position this one gave it.
    m_bIsZoom = true;
}

void TouchCamera::MoveCamera() {
    const auto module = CameraModule::Find();
    if (!module || !m_kCenter) return;

    const Vector3 centre = m_kCenter->transform().GetPosition();
    const Quaternion turn = Quaternion::Euler(y, x, 0);
    // With yaw 0, pitch 30 and distance 10 the camera stands 5 units above the centre and about
    // 8.7 behind it.
    const Vector3 goal = centre + turn * Vector3::Back() * distance;
    // Cast from the centre outwards, so the hit is the obstacle's side that faces the centre, and
    // the view from there is clear.
    const std::optional<RaycastHit> obstacle = Physics::Linecast(centre, goal, ObstacleMask());
    if (obstacle) ModifyCameraPositionInfo(centre);
    module->SetRot(turn);
    module->SetPos(obstacle ? obstacle->point : goal);
}

void TouchCamera::ModifyCameraPositionInfo(Vector3 centre) {
    // Zooming out into an obstacle must not pile up distance that the camera never gets.
    if (!std::exchange(m_bIsZoom, false)) return;
    distance = ClampDistance(Vector3::Distance(CameraModule::Find()->GetPos(), centre));
}
