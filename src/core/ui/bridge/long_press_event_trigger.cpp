#include "core/ui/bridge/long_press_event_trigger.h"

using namespace engine;

namespace {

const RegisterComponent<LongPressEventTrigger> kLongPressEventTriggerType("LongPressEventTrigger");

}  // namespace

void LongPressEventTrigger::Describe(Fields<LongPressEventTrigger>& fields) {
    fields.Add("TimeInterval", &LongPressEventTrigger::TimeInterval)
        .Add("TimeDelay", &LongPressEventTrigger::TimeDelay)
        .Add("IsRepeat", &LongPressEventTrigger::IsRepeat);
}

void LongPressEventTrigger::OnPointerDown(PointerEventData&) {
    isPointDown = true;
    lastInvokeTime.reset();
    m_Delay = TimeDelay;
    OnDown.Fire();
}

void LongPressEventTrigger::OnPointerUp(PointerEventData& event) {
    if (isPointDown && !IsRepeat && !lastInvokeTime && !event.dragging) OnPress.Fire();
    OnUp.Fire();
    EndPress();
}

void LongPressEventTrigger::OnFrame() {
    if (!isPointDown) return;
    m_Delay -= Time::GetDeltaTime();
    if (m_Delay > 0) return;

    const double now = Time::GetPreciseTime();
    const bool isDue = !lastInvokeTime || (IsRepeat && now - *lastInvokeTime > TimeInterval);
    if (!isDue) return;
    lastInvokeTime = now;
    OnLongPress.Fire();
}

void LongPressEventTrigger::EndPress() {
    isPointDown = false;
    lastInvokeTime.reset();
}
