/*
 * Rotates a model about the vertical axis while a finger pans. The touch recognizer decides once,
 * when the finger comes down, whether it hit the model, and OnPan relies on that flag until the
 * touch completes. A drag that began on the model thus goes on turning it after the finger has
 * left it.
 */
#include "world/characters/display/vorlink_rotate_controller.h"

#include "core/ui/ui_manager.h"
#include "platform/input/gestures/gesture_dispatcher.h"
#include "world/characters/display/model_picking.h"

using namespace engine;
using namespace ModelPicking;

namespace {

const RegisterComponent<VorlinkRotateController> kVorlinkRotateControllerType("VorlinkRotateController");

constexpr float kDegreesPerPixel = -0.4F;

// Looks without a distance limit, unlike the default reach of 1000.
Ref<Transform> AnyColliderAt(const Ref<Camera>& camera, Vector2 screenPoint) {
    return ColliderAt(camera, screenPoint, Physics::kDefaultLayers, Mathf::kInfinity);
}

}  // namespace

void VorlinkRotateController::Describe(Fields<VorlinkRotateController>& fields) {
    fields.Add("rotateGameObject", &VorlinkRotateController::rotateGameObject)
        .Add("RTTextureObj", &VorlinkRotateController::RTTextureObj)
        .Add("CanUICamera", &VorlinkRotateController::CanUICamera);
}

VorlinkRotateController::VorlinkRotateController() {
    m_Touch->Recognized.Connect([this] { isOnGameObject = IsModelAt(m_Touch->touchLocation()); });
    m_Touch->Completed.Connect([this] { isOnGameObject = false; });
    m_Pan->Recognized.Connect([this] { OnPan(); });
}

void VorlinkRotateController::OnEnabled() {
    Single<GestureDispatcher>().Add(m_Touch);
    Single<GestureDispatcher>().Add(m_Pan);
}

void VorlinkRotateController::OnDisabled() {
    Single<GestureDispatcher>().Remove(m_Touch);
    Single<GestureDispatcher>().Remove(m_Pan);
    // Once the recognizer is removed, the end of a touch may go unheard, and the flag would stay
    // set.
    isOnGameObject = false;
}

bool VorlinkRotateController::IsModelAt(Vector2 screenPoint) const {
    if (!Camera::Main()) return false;
    const Ref<Transform> inWorld = AnyColliderAt(Camera::Main(), screenPoint);
    // Any collider in the world hides the UI from this test, even one of another model. With
    // nothing hit and no UI search, this gives false.
    if (inWorld || !CanUICamera) return BelongsTo(inWorld, rotateGameObject);
    const Ref<Transform> inUI = AnyColliderAt(UIManager::UICamera(), screenPoint);
    return BelongsTo(inUI, rotateGameObject) || BelongsTo(inUI, RTTextureObj);
}

void VorlinkRotateController::OnPan() {
    if (m_Pan->isOnUI || !isOnGameObject || !rotateGameObject) return;
    // Panning 50 pixels to the right turns the model by -20 degrees; vertical movement is ignored.
    rotateGameObject->transform().Rotate(Vector3::Up(), m_Pan->GetDelta().x * kDegreesPerPixel);
}
