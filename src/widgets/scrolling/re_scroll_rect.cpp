/*
 * Lets the scroll view handle each drag event first and then tells the callbacks, so that they
 * find the state it has left. The callback without arguments comes before the one with the event.
 */
#include "widgets/scrolling/re_scroll_rect.h"

#include "widgets/script_calls.h"

using namespace engine;

namespace {

const RegisterComponent<ReScrollRect> kReScrollRectType("ReScrollRect");

}  // namespace

void ReScrollRect::OnBeginDrag(PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    Tell(OnPointerDown);
    Tell(OnPointerDownWithParam, event);
}

void ReScrollRect::OnDrag(PointerEventData& event) {
    ScrollRect::OnDrag(event);
    Tell(OnPointerDrag);
    Tell(OnPointerDragWithParam, event);
}

void ReScrollRect::OnEndDrag(PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    Tell(OnPointerUp);
    Tell(OnPointerUpWithParam, event);
}

// The exit comes through PointerExitHandler, so no scroll view step precedes the callbacks.
void ReScrollRect::OnPointerExit(PointerEventData& event) {
    Tell(OnExit);
    Tell(OnExitWithParam, event);
}
