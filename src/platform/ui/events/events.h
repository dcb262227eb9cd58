#pragma once

#include "platform/base/log.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"

namespace engine {

/// Delivers events: `Events::Send(object, &PointerClickHandler::OnPointerClick, event)`. The object may be none.
namespace Events {

template <class Handler>
bool CanHandle(const Ref<GameObject>& object) {
    return object && object->IsActiveInHierarchy() && FindEnabled<Handler>(*object);
}

/// The object itself or its nearest ancestor that takes the event; none when nothing does.
template <class Handler>
Ref<GameObject> FindHandler(const Ref<GameObject>& object) {
    if (!object) return nullptr;
    for (Transform* node = &object->transform(); node; node = node->GetParent().Get()) {
        if (CanHandle<Handler>(node->gameObject())) return node->gameObject();
    }
    return nullptr;
}

/// Runs the handlers on that one object, and returns whether it has any. An exception ends one handler and is logged.
template <class Handler, class Data>
bool Send(Ref<GameObject> object, void (Handler::*handle)(Data&), std::type_identity_t<Data>& event) {
    if (!CanHandle<Handler>(object)) return false;
    ForEachEnabled<Handler>(*object,
                            [&](Handler& handler) { RunGuarded("UI event", [&] { (handler.*handle)(event); }); });
    return true;
}

/// Sends to the object or its nearest ancestor that takes the event, and returns that one.
template <class Handler, class Data>
Ref<GameObject> Bubble(const Ref<GameObject>& object, void (Handler::*handle)(Data&),
                       std::type_identity_t<Data>& event) {
    const Ref<GameObject> target = FindHandler<Handler>(object);
    Send(target, handle, event);
    return target;
}

}  // namespace Events

}  // namespace engine
