/*
 * Adds its own tap recognizer to the gesture dispatcher while the component is enabled, and turns
 * a recognized tap into the click callback when the collider under the touch belongs to the target
 * object. The constructor connects the recognizer once, so enabling and disabling just add and
 * remove it.
 */
#include "world/characters/display/vorlink_tap_controller.h"

#include "platform/input/gestures/gesture_dispatcher.h"
#include "world/cameras/camera_module.h"
#include "world/characters/display/model_picking.h"

using namespace engine;

namespace {

const RegisterComponent<VorlinkTapController> kVorlinkTapControllerType("VorlinkTapController");

}  // namespace

void VorlinkTapController::Describe(Fields<VorlinkTapController>& fields) {
    fields.Add("layer", &VorlinkTapController::layer)
        .Add("tapGameObject", &VorlinkTapController::tapGameObject)
        .Add("penetrateUI", &VorlinkTapController::penetrateUI);
}

VorlinkTapController::VorlinkTapController() {
    m_Tap->Recognized.Connect([this] { OnTap(); });
}

void VorlinkTapController::OnEnabled() {
    Single<GestureDispatcher>().Add(m_Tap);
}

void VorlinkTapController::OnDisabled() {
    Single<GestureDispatcher>().Remove(m_Tap);
}

void VorlinkTapController::OnTap() {
    if ((m_Tap->isOnUI && !penetrateUI) || !m_OnClick) return;
    // Looked up while no camera is held, so later taps reuse it.
    if (!m_Camera) m_Camera = CameraModule::SceneCamera();
    // The pick uses the point where the touch began, so a finger that drifts still hits what it
    // first touched.
    const Ref<Transform> hit = ModelPicking::ColliderAt(m_Camera, m_Tap->startTouchLocation(), layer);
    if (ModelPicking::BelongsTo(hit, tapGameObject)) m_OnClick(tapGameObject);
}
