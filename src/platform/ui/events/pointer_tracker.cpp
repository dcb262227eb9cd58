/*
 * Turns the moves, presses, releases and wheel turns of one pointer into events on scene objects.
 * A single event object lives as long as the tracker, so what `MoveTo` finds under the pointer is
 * what `Press`, `EndPress` and `Scroll` act on later. Handlers run in the middle of these steps
 * and may call back into the tracker, so `m_IsPressed` and `m_IsPresent` change before events go
 * out and are read again between them.
 */
#include "platform/ui/events/pointer_tracker.h"

#include "platform/scene/time.h"
#include "platform/ui/events/event_system.h"

namespace engine {
namespace {

constexpr float kMultiClickSeconds = 0.3F;

bool Holds(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    return std::ranges::count(objects, object) > 0;
}

std::vector<Ref<GameObject>> WithAncestors(const Ref<GameObject>& object) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* node = object ? &object->transform() : nullptr; node; node = node->GetParent().Get()) {
        chain.push_back(node->gameObject());
    }
    return chain;
}

}  // namespace

PointerTracker::PointerTracker(EventSystem& system, int pointerId) : m_System(system) {
    m_Event->pointerId = pointerId;
}

void PointerTracker::MoveTo(Vector2 position) {
    PointerEventData& event = *m_Event;
    event.used = false;
    // The first move, and the first after `Cancel`, has no earlier position to compare with. Its
    // delta is zero, so it can't drag.
    event.delta = m_IsPresent ? position - event.position : Vector2();
    event.position = position;
    m_IsPresent = true;

    const std::vector<RaycastResult> hits = m_System.RaycastAll(position);
    event.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    Hover(event.pointerCurrentRaycast.gameObject);
    // The flag is read after `Hover`, because an enter or exit handler may have cancelled the
    // press.
    if (m_IsPressed && event.delta != Vector2()) Drag();
}

void PointerTracker::Hover(const Ref<GameObject>& target) {
    PointerEventData& event = *m_Event;
    const std::vector<Ref<GameObject>> now = WithAncestors(target);
    // The new chain is stored before any event goes out, so that a nested call compares with it.
    // Moving from a button to the panel around it sends an exit to the button alone, as the panel
    // is in both chains.
    const std::vector<Ref<GameObject>> before = std::exchange(event.hovered, now);
    for (const Ref<GameObject>& object : before) {
        if (!Holds(now, object)) Events::Send(object, &PointerExitHandler::OnPointerExit, event);
    }
    event.pointerEnter = now.empty() ? nullptr : now.front();
    for (const Ref<GameObject>& object : now) {
        // Presence is checked for each object: once a handler has cancelled the tracker, further
        // enter events would have no exit to match them.
        if (m_IsPresent && !Holds(before, object)) Events::Send(object, &PointerEnterHandler::OnPointerEnter, event);
    }
}

void PointerTracker::Press() {
    if (!m_IsPresent) return;
    PointerEventData& event = *m_Event;
    const Ref<GameObject> target = event.pointerCurrentRaycast.gameObject;
    const Ref<GameObject> downTaker = Events::FindHandler<PointerDownHandler>(target);
    m_IsPressed = true;
    event.delta = {};
    event.pressPosition = event.position;
    event.pointerPressRaycast = event.pointerCurrentRaycast;
    event.eligibleForClick = true;
    event.useDragThreshold = true;
    // An object without a down handler can still own the press through its click handler or,
    // failing that, its up handler.
    event.pointerPress = downTaker ? downTaker : Events::FindHandler<PointerClickHandler>(target);
    if (!event.pointerPress) event.pointerPress = Events::FindHandler<PointerUpHandler>(target);
    event.pointerDrag = Events::FindHandler<DragHandler>(target);
    CountClick(event.pointerPress);

    DropSelectionElsewhere(target);
    if (m_IsPressed) Events::Send(downTaker, &PointerDownHandler::OnPointerDown, event);
    Events::Send(event.pointerDrag, &PotentialDragHandler::OnPotentialDrag, event);
}

void PointerTracker::DropSelectionElsewhere(const Ref<GameObject>& target) {
    const bool isOnSelected = Events::FindHandler<SelectHandler>(target) == m_System.GetSelectedGameObject();
    if (!isOnSelected) m_System.SetSelectedGameObject(nullptr);
}

void PointerTracker::CountClick(const Ref<GameObject>& pressed) {
    const float now = Time::GetUnscaledTime();
    // Time runs from press to press. Presses on one object at 1.0, 1.2 and 1.6 seconds count as 1,
    // 2 and 1, since the last gap is 0.4. A press on nothing is never a repeat.
    const bool isRepeat = pressed && pressed == m_LastPressed && now - m_Event->clickTime < kMultiClickSeconds;
    m_Event->clickCount = isRepeat ? m_Event->clickCount + 1 : 1;
    m_Event->clickTime = now;
    m_LastPressed = pressed;
}

void PointerTracker::Drag() {
    PointerEventData& event = *m_Event;
    if (!event.pointerDrag) return;
    // Measured from the start of the press and not from the last move, so that slow movement adds
    // up to a drag.
    const bool hasLeftStart = Vector2::Distance(event.position, event.pressPosition) >= m_System.pixelDragThreshold;
    if (!event.dragging && (hasLeftStart || !event.useDragThreshold)) BeginDrag();
    // Read again because the begin handler may have cancelled the drag. Otherwise the first drag
    // event follows in the same move.
    if (event.dragging) Events::Send(event.pointerDrag, &DragHandler::OnDrag, event);
}

void PointerTracker::BeginDrag() {
    PointerEventData& event = *m_Event;
    event.dragging = true;
    Events::Send(event.pointerDrag, &BeginDragHandler::OnBeginDrag, event);
    // An object that is both pressed and dragged keeps its press and can still be clicked on
    // release.
    if (event.pointerPress == event.pointerDrag) return;

    // Dragging a list takes the press away from the button in it.
    event.eligibleForClick = false;
    Events::Send(std::exchange(event.pointerPress, nullptr), &PointerUpHandler::OnPointerUp, event);
}

void PointerTracker::EndPress(bool counts) {
    // Cleared before any event, so that a handler that releases or cancels again does nothing
    // here.
    if (!std::exchange(m_IsPressed, false)) return;
    PointerEventData& event = *m_Event;
    const Ref<GameObject> target = counts ? event.pointerCurrentRaycast.gameObject : nullptr;

    Events::Send(event.pointerPress, &PointerUpHandler::OnPointerUp, event);
    const bool isClick = event.eligibleForClick && event.pointerPress &&
                         Events::FindHandler<PointerClickHandler>(target) == event.pointerPress;
    if (isClick) {
        Events::Send(event.pointerPress, &PointerClickHandler::OnPointerClick, event);
    } else if (event.dragging) {
        Events::Bubble(target, &DropHandler::OnDrop, event);
    }
    if (event.dragging) Events::Send(event.pointerDrag, &EndDragHandler::OnEndDrag, event);

    // Cleared last, because the handlers above read these fields from the event.
    event.eligibleForClick = false;
    event.dragging = false;
    event.pointerPress = nullptr;
    event.pointerDrag = nullptr;
}

void PointerTracker::Scroll(Vector2 notches) {
    m_Event->scrollDelta = notches;
    Events::Bubble(m_Event->pointerEnter, &ScrollHandler::OnScroll, *m_Event);
    m_Event->scrollDelta = {};
}

void PointerTracker::Cancel() {
    EndPress(false);
    // Must come before `Hover`, whose enter events depend on it.
    m_IsPresent = false;
    Hover(nullptr);
}

}  // namespace engine
