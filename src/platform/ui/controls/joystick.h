#pragma once

#include "platform/base/signal.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"

namespace engine {

/// An on-screen stick. While it is held it publishes two virtual axes of `Input`; let go, the keys steer again.
class Joystick : public UiComponent,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PotentialDragHandler,
                 public DragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// Within the unit circle; zero while it is not held.
    Vector2 GetValue() const { return m_Value; }
    bool IsHeld() const { return m_Hold.has_value(); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    Ref<RectTransform> knob;  // a child, anchored at the centre
    float radius = 80;        // how far the knob goes
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    Signal<Vector2> ValueChanged;

protected:
    void OnDisabled() override { LetGo(); }

private:
    struct Hold {
        int pointerId;
        std::array<std::string, 2> axes;  // as they were named at the press
    };

    void LetGo();
    void SetValue(Vector2 value);

    std::optional<Hold> m_Hold;
    Vector2 m_Value;
};

}  // namespace engine
