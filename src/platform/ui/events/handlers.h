#pragma once

#include "platform/ui/events/event_data.h"

// A component takes an event by deriving publicly from its handler. An event goes to the object that was hit or to its
// nearest ancestor with an enabled handler.
namespace engine {

/// The pointer came over this object or one below it.
struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct PointerExitHandler {
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct PointerDownHandler {
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Reaches the object that took the press, wherever the pointer is by then.
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// The press and the release were on the same object. Comes after the release.
struct PointerClickHandler {
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// A press that may become a drag of this object.
struct PotentialDragHandler {
    virtual void OnPotentialDrag(PointerEventData& event) = 0;
};

/// Only an object that has a `DragHandler` is dragged.
struct BeginDragHandler {
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct DragHandler {
    virtual void OnDrag(PointerEventData& event) = 0;
};

/// The last event of a drag, after the release and the drop.
struct EndDragHandler {
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// A drag ended over this object; the dragged one is `pointerDrag`.
struct DropHandler {
    virtual void OnDrop(PointerEventData& event) = 0;
};

/// The wheel turned by `scrollDelta`.
struct ScrollHandler {
    virtual void OnScroll(PointerEventData& event) = 0;
};

struct SelectHandler {
    virtual void OnSelect(EventData& event) = 0;
};

struct DeselectHandler {
    virtual void OnDeselect(EventData& event) = 0;
};

/// Once a frame on the selected object.
struct UpdateSelectedHandler {
    virtual void OnUpdateSelected(EventData& event) = 0;
};

/// Return was pressed while the object is selected.
struct SubmitHandler {
    virtual void OnSubmit(EventData& event) = 0;
};

/// Escape was pressed while the object is selected.
struct CancelHandler {
    virtual void OnCancel(EventData& event) = 0;
};

}  // namespace engine
