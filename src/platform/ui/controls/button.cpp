/*
 * Sends left clicks and submits through one press, which does nothing while the button is not
 * interactable; authored calls run before `Clicked` fires.
 */
#include "platform/ui/controls/button.h"

namespace engine {
namespace {

const RegisterComponent<Button> kButtonType("Button");

}  // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Include<Selectable>().Add("onClick", &Button::m_OnClick);
}

void Button::Press() {
    if (!IsInteractable()) return;
    for (const MethodCall& call : m_OnClick) call.Invoke();
    Clicked.Fire();
}

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Left) Press();
}

}  // namespace engine
