/*
 * Turns gestures into a pick, drag and drop of one target, and into clicks. A long press picks a
 * target, panning moves it over the plane and tracks the slot under the finger, and the end of the
 * touch reports that slot and lets the target go. Scripts may also set the target themselves,
 * before or during a drag. Results leave through the callbacks, with FstParam as the first
 * argument.
 */
#include "world/characters/display/model_drag_ctrl.h"

#include "platform/base/scope_exit.h"
#include "platform/input/gestures/gesture_dispatcher.h"
#include "world/cameras/camera_module.h"
#include "world/characters/display/model_picking.h"

using namespace engine;
using ModelPicking::ColliderAt;

namespace {

const RegisterComponent<ModelDragCtrl> kModelDragCtrlType("ModelDragCtrl");

}  // namespace

void ModelDragCtrl::Describe(Fields<ModelDragCtrl>& fields) {
    fields.Add("Target", &ModelDragCtrl::Target)
        .Add("PickTargetLayer", &ModelDragCtrl::PickTargetLayer)
        .Add("SweepLayer", &ModelDragCtrl::SweepLayer)
        .Add("ClickLayer", &ModelDragCtrl::ClickLayer);
}

ModelDragCtrl::ModelDragCtrl() {
    m_Tap->Recognized.Connect([this] { _OnTap(); });
    m_Press->Recognized.Connect([this] { _OnBegin(); });
    m_Pan->Recognized.Connect([this] { _OnPanning(); });
    m_Touch->Completed.Connect([this] { _OnEnd(); });
}

// The masks are read just here, so a change to one while the component is enabled has no effect on
// the gestures until it is enabled again.
void ModelDragCtrl::OnEnabled() {
    GestureDispatcher& gestures = Single<GestureDispatcher>();
    if (ClickLayer) gestures.Add(m_Tap);
    if (PickTargetLayer) gestures.Add(m_Press);
    if (SweepLayer) {
        gestures.Add(m_Touch);
        gestures.Add(m_Pan);
    }
}

void ModelDragCtrl::OnDisabled() {
    GestureDispatcher& gestures = Single<GestureDispatcher>();
    // Removes all four whatever the masks say, since these may have changed since enabling.
    gestures.Remove(m_Tap);
    gestures.Remove(m_Press);
    gestures.Remove(m_Touch);
    gestures.Remove(m_Pan);
    _prev = nullptr;
}

void ModelDragCtrl::Clear() {
    _prev = nullptr;
    Target = nullptr;
    OnDragEnd = nullptr;
    OnSweepObject = nullptr;
    OnPickTarget = nullptr;
}

Ref<Camera> ModelDragCtrl::SceneCamera() {
    if (!_sceneCam) _sceneCam = CameraModule::SceneCamera();
    return _sceneCam;
}

Vector3 ModelDragCtrl::PlanePointAt(Vector2 screenPoint) {
    const Ref<Camera> camera = SceneCamera();
    if (!camera) return Vector3::Zero();
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = _movePlane.Raycast(ray);
    return distance ? ray.GetPoint(*distance) : Vector3::Zero();
}

void ModelDragCtrl::_OnBegin() {
    const Vector2 finger = m_Press->touchLocation();
    if (!Target) {
        Target = ColliderAt(SceneCamera(), finger, PickTargetLayer);
        if (Target) OnPickTarget(FstParam, Target);
    }
    // Checked again because the callback may have cleared the target. A target that a script set
    // beforehand skips the callback but is still moved under the finger.
    if (!Target) return;
    _targetRawPos = Target->GetLocalPosition();
    Target->SetLocalPosition(PlanePointAt(finger));
}

void ModelDragCtrl::_OnPanning() {
    if (!Target) return;
    // A script may hand over a target in the middle of a drag.
    if (!_targetRawPos) _targetRawPos = Target->GetLocalPosition();
    const Vector2 finger = m_Pan->touchLocation();
    Target->SetLocalPosition(PlanePointAt(finger));
    const Ref<Transform> slot = ColliderAt(SceneCamera(), finger, SweepLayer);
    // Reports changes only, and leaving a slot counts as one: passing over A, A, nothing, B gives
    // three reports, the second without a slot.
    if (std::exchange(_prev, slot) != slot) OnSweepObject(FstParam, slot);
}

void ModelDragCtrl::_OnEnd() {
    const std::optional<Vector3> origin = std::exchange(_targetRawPos, std::nullopt);
    const Ref<Transform> slot = std::exchange(_prev, nullptr);
    if (!Target) return;
    // Clears the target after the callback, which can thus still read it. A target that the
    // callback sets is cleared as well.
    const ScopeExit drop([this] { Target = nullptr; });
    // Over a slot the target stays where it is, and its final place is up to the callback.
    if (!slot && origin) Target->SetLocalPosition(*origin);
    OnDragEnd(FstParam, slot);
}

void ModelDragCtrl::_OnTap() {
    const Ref<GameObject> element = m_Tap->isOnUI ? m_Tap->isOnUI_Obj : nullptr;
    // Only an element on the UI layer blocks the tap; one on another layer lets it through to the
    // models.
    if (element && element->GetLayer() == Layers::kUI) return;
    const Ref<Transform> hit = ColliderAt(SceneCamera(), m_Tap->touchLocation(), ClickLayer);
    if (hit) OnClickObject(FstParam, hit);
}
