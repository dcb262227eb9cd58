#pragma once

#include "platform/ui/events/event_data.h"

namespace engine {

class EventSystem;

/// Follows one finger or the mouse, and sends its events. A handler may cancel it, or destroy anything, at any step.
class PointerTracker {
public:
    PointerTracker(EventSystem& system, int pointerId);

    /// Looks at what is under the pointer there, and sends enter, exit and drag events.
    void MoveTo(Vector2 position);
    /// These act where the pointer last moved to.
    void Press();
    void Release() { EndPress(true); }
    void Scroll(Vector2 notches);
    /// Ends the press without a click or a drop, and leaves whatever the pointer is over.
    void Cancel();

    bool IsPressed() const { return m_IsPressed; }
    /// False before the first move and after `Cancel`.
    bool IsAt(Vector2 position) const { return m_IsPresent && m_Event->position == position; }

private:
    void Hover(const Ref<GameObject>& target);
    void DropSelectionElsewhere(const Ref<GameObject>& target);
    void CountClick(const Ref<GameObject>& pressed);
    void Drag();
    void BeginDrag();
    void EndPress(bool counts);

    EventSystem& m_System;
    std::shared_ptr<PointerEventData> m_Event = std::make_shared<PointerEventData>();
    Ref<GameObject> m_LastPressed;
    bool m_IsPresent = false;
    bool m_IsPressed = false;
};

}  // namespace engine
