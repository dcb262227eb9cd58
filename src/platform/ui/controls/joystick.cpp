/*
 * Turns one pointer's press and drags into a vector within the unit circle, writes it to two
 * virtual axes of `Input` and moves the knob to match. The press stores the pointer and the axis
 * names in `m_Hold`, and until `LetGo` clears it, other pointers are ignored.
 */
#include "platform/ui/controls/joystick.h"

#include "platform/input/input.h"
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

const RegisterComponent<Joystick> kJoystickType("Joystick");

}  // namespace

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("knob", &Joystick::knob)
        .Add("radius", &Joystick::radius)
        .Add("horizontalAxis", &Joystick::horizontalAxis)
        .Add("verticalAxis", &Joystick::verticalAxis);
}

void Joystick::OnPointerDown(PointerEventData& event) {
    if (m_Hold) return;
    m_Hold = Hold{event.pointerId, {horizontalAxis, verticalAxis}};
    OnDrag(event);
}

void Joystick::OnDrag(PointerEventData& event) {
    if (!m_Hold || m_Hold->pointerId != event.pointerId || !(radius > 0)) return;
    const auto place =
        RectUtility::ScreenPointToLocalPoint(rectTransform(), event.position, event.GetPressEventCamera());
    if (!place) return;
    // With a radius of 80, a pointer 120 units right of the centre gives 1.5, which is cut to 1.
    const Vector2 value = Vector2::ClampMagnitude((*place - rectTransform().GetRect().Center()) / radius, 1);
    for (int axis = 0; axis < 2; ++axis) Input::SetVirtualAxis(m_Hold->axes[axis], value[axis]);
    SetValue(value);
}

void Joystick::OnPointerUp(PointerEventData& event) {
    if (m_Hold && m_Hold->pointerId == event.pointerId) LetGo();
}

void Joystick::LetGo() {
    if (!m_Hold) return;
    // The names come from the press, so renaming an axis field during a hold leaves no axis
    // behind.
    for (const std::string& axis : m_Hold->axes) Input::RemoveVirtualAxis(axis);
    m_Hold.reset();
    SetValue({});
}

void Joystick::SetValue(Vector2 value) {
    if (!Change(m_Value, value)) return;
    if (knob) knob->SetAnchoredPosition(value * radius);
    ValueChanged.Fire(value);
}

}  // namespace engine
