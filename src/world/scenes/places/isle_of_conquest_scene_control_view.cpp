// The island's camera, its gestures and its edge pointer.
#include "core/ui/ui_manager.h"
#include "platform/physics/physics_2d.h"
#include "world/cameras/follow/head_look_camera.h"
#include "world/scenes/bases/scene_taps.h"
#include "world/scenes/places/isle_of_conquest_scene_control.h"

using namespace engine;

namespace {

/// How far in front of the camera lies the point that the bounds hold.
constexpr float kFocusDistance = 18;
/// The share of the bounds that one move of a finger may cross.
constexpr float kLongestDragStep = 0.1F;
constexpr Vector2 _centerViewPort = {0.5F, 0.5F};

// The newest handler is remembered so that it can be taken off again; an empty one changes
// nothing, so a script may register a single kind.
template <class Handler>
void AddHandler(Handler& callback, Handler& newest, const Handler& handler) {
    if (!handler) return;
    newest = handler;
    callback += handler;
}

/// One axis of a drag's step, which may neither leave the range nor cross too much of it.
float LimitStep(float from, float step, float least, float greatest) {
    // In a range of 0 to 100 a step is at most 10: from 50 a step of 20 becomes 10, and from 95 it
    // becomes 5. A point outside is drawn back, while a range of no width gives 0.
    const float longest = (greatest - least) * kLongestDragStep;
    return Mathf::Clamp(Mathf::Clamp(from + step, least, greatest) - from, -longest, longest);
}

}  // namespace

Ref<Camera> IsleOfConquestSceneControl::CurCamera() {
    // Callers go on to use cam itself, so they must make this call first and stop when it gives
    // none.
    return SceneTaps::FindCamera(cam);
}

Ref<Camera> IsleOfConquestSceneControl::UiCamera() {
    if (!_uiCamera) _uiCamera = UIManager::UICamera();
    return _uiCamera;
}

HeadLookCameraConfigPtr IsleOfConquestSceneControl::HeadLook() const {
    const auto holder = GetComponent<HeadLookCameraConfigObj>();
    return holder ? holder->m_Config : nullptr;
}

void IsleOfConquestSceneControl::Lua_CameraFollowTarget(const Ref<Transform>& target) {
    if (Instance) Instance->CameraFollowTarget(target);
}

void IsleOfConquestSceneControl::CameraFollowTarget(const Ref<Transform>& target) {
    const auto follower = GetComponent<HeadLookCamera>();
    if (!follower) throw Error("the island's object {0} has no HeadLookCamera", GetName());
    follower->SetTarget(target ? &target->gameObject() : nullptr, nullptr, false);
    follower->ResetDistancePect();

    // Taking the camera back starts a glide from where it stands.
    follower->CameraAniState(true);
    follower->CameraAniState(false);
    // Drags add to this offset, so putting back the one from OnCreate undoes them.
    if (const auto config = HeadLook()) config->m_CameraLookOffset = PlayerLookPoint;
}

void IsleOfConquestSceneControl::Lua_InitSceneBound(const std::vector<float>& allpos) {
    if (Instance) Instance->InitSceneBound(allpos);
}

void IsleOfConquestSceneControl::InitSceneBound(const std::vector<float>& allpos) {
    if (!CurCamera()) return;
    Vector3 least;
    Vector3 greatest;
    for (size_t i = 0; i + 1 < allpos.size(); i += 2) {
        // The points are turned into the camera's axes but not shifted by its position, so the
        // bounds hold while it moves but not once it turns.
        const Vector3 point = cam->transform().InverseTransformDirection({allpos[i], 0, allpos[i + 1]});
        // The first point seeds both corners; starting from zero would stretch bounds of 10 to 20
        // down to 0.
        least = i == 0 ? point : Vector3::Min(least, point);
        greatest = i == 0 ? point : Vector3::Max(greatest, point);
    }
    // Left and top are the least x and the greatest z, which is how KeepInBounds reads them.
    leftTop = {least.x, 0, greatest.z};
    rightBottom = {greatest.x, 0, least.z};
}

void IsleOfConquestSceneControl::Lua_RegisterGestureEventHandlers(const TapHandler& tap, const PanHandler& pan,
                                                                  const PanHandler& panComplete) {
    if (!Instance) return;
    AddHandler(Instance->OnGestureTapCallback, _tapHandler, tap);
    AddHandler(Instance->OnGesturePanCallback, _panHandler, pan);
    AddHandler(Instance->OnGesturePanCompleteCallback, _panCompleteHandler, panComplete);
}

void IsleOfConquestSceneControl::Lua_ClearGestureEventHandlers() {
    if (!Instance) return;
    // Emptying the slot means that a second call does not reach the older handlers.
    Instance->OnGestureTapCallback -= std::exchange(_tapHandler, nullptr);
    Instance->OnGesturePanCallback -= std::exchange(_panHandler, nullptr);
    Instance->OnGesturePanCompleteCallback -= std::exchange(_panCompleteHandler, nullptr);
}

void IsleOfConquestSceneControl::OnGestureTap() {
    if (m_TapRecognizer->isOnUI || !CurCamera()) return;
    const Ray ray = cam->ScreenPointToRay(m_TapRecognizer->touchLocation());
    const auto hit = Physics::Raycast(ray, SceneTaps::kReach, LayerMask::OfLayer(Layers::kDefault));
    // A miss, or a collider without a parent, still reaches the handlers, as none.
    const Ref<Transform> parent = hit ? hit->collider->transform().GetParent() : nullptr;
    OnGestureTapCallback(parent ? &parent->gameObject() : nullptr);
}

void IsleOfConquestSceneControl::OnGesturePan() {
    if (m_PanRecognizer->isOnUI || !CurCamera()) return;
    const Transform& eye = cam->transform();
    const Vector2 delta = m_PanRecognizer->GetDelta();
    // Turned the same way as the bounds, so that the two can be compared.
    const Vector3 focus = eye.InverseTransformDirection(eye.GetPosition() + eye.GetForward() * kFocusDistance);
    // The view moves against the finger: 100 pixels to the right ask for -0.8 at a drag speed of
    // 0.008.
    const Vector3 step = KeepInBounds(focus, Vector3(-delta.x, 0, -delta.y) * DragSpeed);

    // Back in the world's axes the height is dropped, so a tilted camera slides level.
    const Vector3 dragV = eye.TransformDirection(step).WithY(0);
    if (const auto headLook = HeadLook()) headLook->m_CameraLookOffset += dragV;
    OnGesturePanCallback(dragV.x, dragV.z);
}

Vector3 IsleOfConquestSceneControl::KeepInBounds(Vector3 focus, Vector3 step) const {
    return {LimitStep(focus.x, step.x, leftTop.x, rightBottom.x), 0,
            LimitStep(focus.z, step.z, rightBottom.z, leftTop.z)};
}

void IsleOfConquestSceneControl::OnGesturePanComplete() const {
    const Vector2 end = m_PanRecognizer->GetEndPoint();
    if (!m_PanRecognizer->isOnUI) OnGesturePanCompleteCallback(end.x, end.y);
}

bool IsleOfConquestSceneControl::IsInFrustum(const Transform& target) {
    if (!CurCamera()) return false;
    const Vector3 point = cam->WorldToViewportPoint(target.GetPosition());
    // A point behind the camera can also have x and y within 0 to 1, so z must be positive.
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void IsleOfConquestSceneControl::SetPointerRot(const Transform& target, Transform& pointer) {
    if (!CurCamera() || !UiCamera()) return;
    // Seen through the lens, a point behind the camera would lie on the wrong side of the screen.
    _nearPlane.SetCamera(*cam);
    const Vector3 position = target.GetPosition();
    // Without a projected point the target's own position serves.
    const Vector2 viewport = cam->WorldToViewportPoint(_nearPlane.ProjectPoint(position).value_or(position)).XY();

    const Vector2 outside = _uiCamera->ViewportToWorldPoint(Vector3(viewport)).XY();
    const Vector2 center = _uiCamera->ViewportToWorldPoint(Vector3(_centerViewPort)).XY();
    // Cast inwards from the target, so the border is met from outside.
    const Vector2 edge = Physics2D::Linecast(outside, center, LayerMask::OfLayer(Layers::kUI)).point;
    pointer.SetPosition({edge.x, edge.y, pointer.GetPosition().z});

    if (pointer.GetChildCount() == 0) return;
    const Vector2 direction = viewport - _centerViewPort;
    // The angle has no sign, so x supplies it: a target straight to the right gives 90, which
    // turns the downward arrow right, and one to the left gives -90.
    const float angle = Vector2::Angle({0, -1}, direction);
    pointer.GetChild(0).SetRotation(Quaternion::Euler(0, 0, direction.x < 0 ? -angle : angle));
}
