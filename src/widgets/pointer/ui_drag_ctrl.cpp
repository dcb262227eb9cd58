/*
 * The element follows the pointer in the viewport's local space, while a ray from the scene camera
 * looks for the collider under the pointer. OnBeginDrag stores the two starting points from which
 * OnDrag works. Sweep remembers the last target so that only a change is reported, and OnEndDrag
 * clears it without reporting a loss.
 */
#include "widgets/pointer/ui_drag_ctrl.h"

#include "core/ui/ui_manager.h"
#include "platform/physics/colliders/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/cameras/camera.h"
#include "platform/ui/rect/rect_utility.h"
#include "widgets/widget_hooks.h"

using namespace engine;

namespace {

const RegisterComponent<UIDragCtrl> kDragCtrlType("UIDragCtrl");

constexpr float kSweepDistance = 1000;

}  // namespace

void UIDragCtrl::Describe(Fields<UIDragCtrl>& fields) {
    fields.Add("SweepLayer", &UIDragCtrl::SweepLayer).Add("Viewport", &UIDragCtrl::Viewport);
}

void UIDragCtrl::OnCreate() {
    UiComponent::OnCreate();
    if (!Viewport && UIManager::UICanvasObj()) Viewport = UIManager::UICanvasObj()->GetComponent<RectTransform>();
}

Ref<Camera> UIDragCtrl::SceneCamera() {
    // The hook's camera is preferred to the main one. The search runs again only when the cached
    // reference is empty.
    if (!_sceneCam) _sceneCam = WidgetHooks::Get().GetSceneCamera();
    if (!_sceneCam) _sceneCam = Camera::Main();
    return _sceneCam;
}

std::optional<Vector2> UIDragCtrl::PointInViewport(const PointerEventData& event) const {
    if (!Viewport) return std::nullopt;
    return RectUtility::ScreenPointToLocalPoint(*Viewport, event.position, event.GetPressEventCamera());
}

void UIDragCtrl::OnBeginDrag(PointerEventData& event) {
    // Otherwise releasing the pointer over the element could count as a click too.
    event.eligibleForClick = false;
    _beginPoint = PointInViewport(event).value_or(Vector2::Zero());
    BeginPosition = rectTransform().GetAnchoredPosition();
    OnDragBegin(FstParam);
}

void UIDragCtrl::OnDrag(PointerEventData& event) {
    const std::optional<Vector2> point = PointInViewport(event);
    if (!point) return;
    // If the element began at x 10 with the pointer at 100, a pointer at 130 puts it at 40.
    rectTransform().SetAnchoredPosition(BeginPosition + *point - _beginPoint);
    Sweep(event.position);
}

void UIDragCtrl::Sweep(Vector2 screenPoint) {
    const Ref<Camera> camera = SceneCamera();
    const auto hit =
        camera ? Physics::Raycast(camera->ScreenPointToRay(screenPoint), kSweepDistance, SweepLayer) : std::nullopt;
    std::optional<Ref<Transform>> target;
    if (hit) target = hit->collider->transform();
    // Moving off an object reports none once, and further misses report nothing.
    if (std::exchange(_prevTarget, target) != target) OnSweepObject(FstParam, target);
}

void UIDragCtrl::OnEndDrag(PointerEventData&) {
    _prevTarget.reset();
    OnDragEnd(FstParam);
}
