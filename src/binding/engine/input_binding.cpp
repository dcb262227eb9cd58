/*
 * Gives scripts the state of touches, mouse, keys and axes, together with the clipboard. Input and
 * Clipboard are reached through static functions, so scripts need no instance of either.
 */
#include "binding/binding.h"
#include "platform/input/input.h"
#include "platform/input/text_entry.h"

using namespace engine;

namespace {

void BindInput(script::Module& module) {
    module.Enum<KeyCode>("OrvoEngine.KeyCode");
    module.Enum<TouchPhase>("OrvoEngine.TouchPhase");

    // A touch is a report of what happened, so its members are bound for reading alone.
    module.Class<Touch>("OrvoEngine.Touch")
        .ReadOnly("fingerId", &Touch::fingerId)
        .ReadOnly("phase", &Touch::phase)
        .ReadOnly("position", &Touch::position)
        .ReadOnly("deltaPosition", &Touch::deltaPosition);

    // The lambda for touches returns by value, even if GetTouches itself gives a reference. The
    // mouse position is converted to a Vector3 before scripts see it.
    module.Library("OrvoEngine.Input")
        .StaticProperty("touchCount", &Input::GetTouchCount)
        .StaticProperty("touches", [] { return Input::GetTouches(); })
        .StaticProperty("mousePosition", [] { return Vector3(Input::GetMousePosition()); })
        .StaticProperty("mouseScrollDelta", &Input::GetMouseScrollDelta)
        .StaticProperty("mousePresent", &Input::IsMousePresent)
        .StaticProperty("acceleration", &Input::GetAcceleration)
        .StaticProperty("compositionString", &Input::GetCompositionString)
        .Function("GetTouch", &Input::GetTouch)
        .Function("GetMouseButton", &Input::GetMouseButton)
        .Function("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .Function("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .Function("GetKey", &Input::GetKey)
        .Function("GetKeyDown", &Input::GetKeyDown)
        .Function("GetKeyUp", &Input::GetKeyUp)
        .Function("GetAxis", &Input::GetAxis)
        .Function("SetVirtualAxis", &Input::SetVirtualAxis)
        .Function("RemoveVirtualAxis", &Input::RemoveVirtualAxis);

    // Reading text calls GetText and assigning it calls SetText, so no copy of the text is kept
    // here.
    module.Library("OrvoEngine.Clipboard").StaticProperty("text", &Clipboard::GetText, &Clipboard::SetText);
}

const RegisterBinding kInputBinding(BindInput);

}  // namespace
