#include "core/ui/bridge/delay_lua_fun.h"
#include "core/ui/tools/ui_tools.h"
#include "platform/base/scope_exit.h"
#include "platform/ui/events/events.h"
#include "platform/ui/events/raycaster.h"
#include "platform/ui/graphics/graphic.h"

using namespace engine;

namespace {

/// Passes a click on to what lies beneath its object, down to the first graphic that takes pointers.
class EventPass : public Component, public PointerClickHandler {
    void OnPointerClick(PointerEventData& event) override {
        // The click comes back here when it is passed to a child, or to another component that passes clicks.
        if (std::exchange(m_IsPassing, true)) return;
        const ScopeExit finish([this] { m_IsPassing = false; });

        for (const RaycastResult& hit : Raycaster::RaycastAll(event.position)) {
            if (!hit.gameObject || hit.gameObject == &gameObject()) continue;
            const Ref<Graphic> graphic = hit.gameObject->GetComponent<Graphic>();
            const bool isLast = graphic && graphic->IsRaycastTarget();
            PassTo(hit.gameObject, event);
            if (isLast) return;
        }
    }

    static void PassTo(const Ref<GameObject>& object, PointerEventData& event) {
        DelayLuaFun::ClearTime();
        const ScopeExit restore(
            [outer = std::exchange(UITools::IsPassedEvent, true)] { UITools::IsPassedEvent = outer; });
        Events::Bubble(object, &PointerClickHandler::OnPointerClick, event);
    }

    bool m_IsPassing = false;
};

const RegisterComponent<EventPass> kEventPassType("EventPass");

}  // namespace
