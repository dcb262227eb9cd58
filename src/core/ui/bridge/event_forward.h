#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/events/handlers.h"

class LongPressEventTrigger;

/// Lies over a control, passes one kind of pointer event on to it, and reports when that worked.
class EventForward : public Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    /// `LongClick` is a click that reaches a long-press area as its short press.
    enum class ForwardType { Click, LongClick, LongPress, Drag };

    static void Describe(Fields<EventForward>& fields);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    Ref<GameObject> Target;
    engine::Action<> SuccessAction;
    ForwardType EventType = ForwardType::Click;
    float PressTime = 0.35F;  // unscaled seconds that a long press must last

private:
    /// The target, if that is what is being forwarded.
    Ref<GameObject> TargetFor(ForwardType type) const;
    Ref<LongPressEventTrigger> TriggerFor(ForwardType type) const;

    double _beginTime = 0;
};

EnumNames NamesOf(EventForward::ForwardType);
