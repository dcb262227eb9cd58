/*
 * Each late frame, takes the target's world position to the screen through the main camera, then
 * back to a world position through the camera on the "UICamera" object, and moves its own object
 * there. While the target or either camera is missing, the element stays where it was.
 */
#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"

using engine::Camera;

namespace {

/// Keeps its UI element over an object of the 3D scene.
class UI_WorldText_Update : public Component {
public:
    static void Describe(Fields<UI_WorldText_Update>& fields) {
        fields.Add("target", &UI_WorldText_Update::target).Add("offset", &UI_WorldText_Update::offset);
    }

private:
    void OnFirstFrame() override {
        if (const Ref<GameObject> object = GameObject::Find("UICamera")) UICamera = object->GetComponent<Camera>();
    }

    void OnLateFrame() override {
        const Ref<Camera> sceneCamera = Camera::Main();
        if (!target || !sceneCamera || !UICamera) return;
        const Vector3 onScreen = sceneCamera->WorldToScreenPoint(target->transform().GetPosition());
        // The offset is added after both conversions, so the distance to the target does not scale
        // it.
        transform().SetPosition(UICamera->ScreenToWorldPoint(onScreen) + offset);
    }

    Ref<GameObject> target;
    Vector3 offset;
    Ref<Camera> UICamera;
};

const RegisterComponent<UI_WorldText_Update> kWorldTextType("UI_WorldText_Update");

}  // namespace
