#include "core/ui/bridge/event_forward.h"

#include "core/ui/bridge/delay_lua_fun.h"
#include "core/ui/bridge/long_press_event_trigger.h"
#include "platform/ui/events/events.h"

using namespace engine;
using enum EventForward::ForwardType;

namespace {

const RegisterComponent<EventForward> kEventForwardType("EventForward");

}  // namespace

EnumNames NamesOf(EventForward::ForwardType) {
    return {{"Click", Click}, {"LongClick", LongClick}, {"LongPress", LongPress}, {"Drag", Drag}};
}

void EventForward::Describe(Fields<EventForward>& fields) {
    fields.Add("Target", &EventForward::Target)
        .Add("EventType", &EventForward::EventType)
        .Add("PressTime", &EventForward::PressTime);
}

Ref<GameObject> EventForward::TargetFor(ForwardType type) const {
    const bool isOwnObject = Target == &gameObject();  // the event would come round for ever
    return EventType == type && !isOwnObject ? Target : nullptr;
}

Ref<LongPressEventTrigger> EventForward::TriggerFor(ForwardType type) const {
    const Ref<GameObject> target = TargetFor(type);
    return target ? target->GetComponent<LongPressEventTrigger>() : nullptr;
}

void EventForward::OnPointerClick(PointerEventData& event) {
    if (DelayLuaFun::IsInCountDown()) return;
    if (const auto trigger = TriggerFor(LongClick)) {
        trigger->OnPress.Fire();
        SuccessAction();
    } else if (Events::Send(TargetFor(Click), &PointerClickHandler::OnPointerClick, event)) {
        SuccessAction();
    }
}

void EventForward::OnPointerDown(PointerEventData& event) {
    const auto trigger = TriggerFor(LongPress);
    if (!trigger) return;
    _beginTime = Time::GetPreciseUnscaledTime();
    trigger->OnPointerDown(event);
}

void EventForward::OnPointerUp(PointerEventData& event) {
    const auto trigger = TriggerFor(LongPress);
    if (!trigger) return;
    if (Time::GetPreciseUnscaledTime() - _beginTime < PressTime) return trigger->OnPointerExit(event);
    trigger->OnPointerUp(event);
    SuccessAction();
}

void EventForward::OnBeginDrag(PointerEventData& event) {
    Events::Send(TargetFor(Drag), &BeginDragHandler::OnBeginDrag, event);
}

void EventForward::OnDrag(PointerEventData& event) {
    Events::Send(TargetFor(Drag), &DragHandler::OnDrag, event);
}

void EventForward::OnEndDrag(PointerEventData& event) {
    if (Events::Send(TargetFor(Drag), &EndDragHandler::OnEndDrag, event)) SuccessAction();
}
