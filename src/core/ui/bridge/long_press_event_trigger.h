#pragma once

#include <optional>

#include "platform/scene/common.h"
#include "platform/ui/events/handlers.h"

/// Tells short presses of its object from long ones, on game time.
class LongPressEventTrigger : public Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::PointerExitHandler {
public:
    static void Describe(Fields<LongPressEventTrigger>& fields);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    /// Ends the press without an event.
    void OnPointerExit(engine::PointerEventData&) override { EndPress(); }

    float TimeInterval = 0.1F;
    float TimeDelay = 1;
    bool IsRepeat = false;  // the long press repeats while held, and there are no short ones

    Signal<> OnLongPress;
    Signal<> OnPress;  // a short press
    Signal<> OnUp;
    Signal<> OnDown;

private:
    void OnFrame() override;
    void OnDisabled() override { EndPress(); }
    void EndPress();

    bool isPointDown = false;
    float m_Delay = 0;
    std::optional<double> lastInvokeTime;  // of this press's latest long press
};
