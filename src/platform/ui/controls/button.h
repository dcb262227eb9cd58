#pragma once

#include "platform/scene/method_call.h"
#include "platform/ui/controls/selectable.h"

namespace engine {

/// A control that is clicked, or submitted while it is selected.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(Fields<Button>& fields);

    /// Makes the authored calls and fires `Clicked`, if the button is interactable.
    void Press();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData&) override { Press(); }

    Signal<> Clicked;

private:
    std::vector<MethodCall> m_OnClick;
};

}  // namespace engine
