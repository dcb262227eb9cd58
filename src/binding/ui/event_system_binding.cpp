/*
 * Registers the event system's types with the script module: event data, raycast results,
 * raycasters and EventSystem itself. A namespace-scope constant hands BindEvents to
 * RegisterBinding, and BindEvents runs both helpers before it binds EventSystem. Bases are bound
 * ahead of the classes that name them, so EventData precedes PointerEventData and Raycaster
 * precedes its two subclasses. The strings are the names scripts use; the member pointers tie them
 * to C++.
 */
#include "binding/binding.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/events/physics_raycaster.h"

using namespace engine;

namespace {

void BindEventData(script::Module& module) {
    using Self = PointerEventData;
    module.Class<EventData>("OrvoEngine.EventSystems.EventData")
        .Constructor<>()
        .ReadOnly("used", &EventData::used)
        .Method("Use", &EventData::Use);
    // Scripts may overwrite the members bound with Field, but the two raycasts are ReadOnly and
    // the camera properties have only a getter.
    module.Class<Self, EventData>("OrvoEngine.EventSystems.PointerEventData")
        .Constructor<>()
        .Field("pointerId", &Self::pointerId)
        .Field("button", &Self::button)
        .Field("position", &Self::position)
        .Field("delta", &Self::delta)
        .Field("pressPosition", &Self::pressPosition)
        .Field("scrollDelta", &Self::scrollDelta)
        .Field("clickCount", &Self::clickCount)
        .Field("dragging", &Self::dragging)
        .Field("eligibleForClick", &Self::eligibleForClick)
        .Field("pointerEnter", &Self::pointerEnter)
        .Field("pointerPress", &Self::pointerPress)
        .Field("pointerDrag", &Self::pointerDrag)
        .ReadOnly("pointerCurrentRaycast", &Self::pointerCurrentRaycast)
        .ReadOnly("pointerPressRaycast", &Self::pointerPressRaycast)
        .Property("pressEventCamera", &Self::GetPressEventCamera)
        .Property("enterEventCamera", &Self::GetEnterEventCamera);
}

void BindRaycasters(script::Module& module) {
    // No constructor is bound and each member is ReadOnly, so this table lets scripts read a
    // result but not build or alter one.
    module.Class<RaycastResult>("OrvoEngine.EventSystems.RaycastResult")
        .ReadOnly("gameObject", &RaycastResult::gameObject)
        .ReadOnly("raycaster", &RaycastResult::raycaster)
        .ReadOnly("worldPosition", &RaycastResult::worldPosition)
        .ReadOnly("distance", &RaycastResult::distance)
        .ReadOnly("sortingOrder", &RaycastResult::sortingOrder);
    module.Class<Raycaster, Component>("OrvoEngine.EventSystems.Raycaster");
    module.Class<GraphicRaycaster, Raycaster>("OrvoEngine.UI.GraphicRaycaster");
    module.Class<PhysicsRaycaster, Raycaster>("OrvoEngine.EventSystems.PhysicsRaycaster")
        .Field("eventMask", &PhysicsRaycaster::eventMask);
}

void BindEvents(script::Module& module) {
    BindEventData(module);
    BindRaycasters(module);
    // IsPointerOverGameObject is registered twice under one name, without and with a pointer id.
    // The lambdas fix the argument list of each form, which a bare member pointer could not do for
    // a default argument or an overloaded name.
    module.Class<EventSystem, Component>("OrvoEngine.EventSystems.EventSystem")
        .StaticProperty("current", EventSystem::Current)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Property("currentSelectedGameObject", &EventSystem::GetSelectedGameObject)
        .Method("SetSelectedGameObject", &EventSystem::SetSelectedGameObject)
        .Method("RaycastAll", &EventSystem::RaycastAll)
        .Method("IsPointerOverGameObject", [](EventSystem& self) { return self.IsPointerOverGameObject(); })
        .Method("IsPointerOverGameObject", [](EventSystem& self, int id) { return self.IsPointerOverGameObject(id); });
}

const RegisterBinding kEventsBinding(BindEvents);

}  // namespace
