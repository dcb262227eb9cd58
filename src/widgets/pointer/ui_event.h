/*
 * Both pointer events lead to Report, which lets through only the kind that ListenType names.
 * OnEvent takes no arguments, so a listener learns that something happened but not where the
 * pointer is or how far it moved.
 */
#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"

/// Reports either the clicks on its object or each move of a drag.
class UIEvent : public engine::UiComponent, public engine::PointerClickHandler, public engine::DragHandler {
public:
    enum class EventType { None, Click, Drag };

    static void Describe(Fields<UIEvent>& fields) { fields.Add("ListenType", &UIEvent::ListenType); }

    // The number is the position in the enum: 1 for clicks, 2 for drags. With any other value
    // nothing is reported.
    void SetListenType(int type) { ListenType = static_cast<EventType>(type); }
    void OnPointerClick(engine::PointerEventData&) override { Report(EventType::Click); }
    void OnDrag(engine::PointerEventData&) override { Report(EventType::Drag); }

    EventType ListenType = EventType::None;
    engine::Action<> OnEvent;

private:
    void Report(EventType type) const {
        if (type == ListenType) OnEvent();
    }
};

inline EnumNames NamesOf(UIEvent::EventType) {
    using enum UIEvent::EventType;
    return {{"None", None}, {"Click", Click}, {"Drag", Drag}};
}
