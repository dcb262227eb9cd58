/*
 * Compares the overlaps of this step with those of the step before and tells the handlers on the
 * `own` object what ended, began or goes on. `other` is not told, so a pair has to be listed both
 * ways round for both objects to hear of it.
 */
#include "platform/physics/world/trigger_tracker.h"

#include "platform/base/log.h"
#include "platform/physics/trigger_handler.h"

namespace engine {
namespace {

TriggerHandler* AsHandler(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<TriggerHandler*>(component) : nullptr;
}

/// Any handler may destroy either collider, or the handlers after it.
void Send(const Overlap& overlap, void (TriggerHandler::*hook)(Collider&)) {
    if (!overlap.own) return;
    for (const Ref<Component>& component : overlap.own->gameObject().GetComponents<Component>()) {
        TriggerHandler* handler = AsHandler(component.Get());
        // `other` is tested again for each handler, since the one before may have destroyed it.
        if (handler && overlap.other) RunGuarded("trigger", [&] { (handler->*hook)(*overlap.other); });
    }
}

}  // namespace

bool TriggerTracker::HasHandler(const GameObject& object) {
    return std::ranges::any_of(object.AllComponents(), AsHandler);
}

void TriggerTracker::Report(const std::vector<Overlap>& overlaps) {
    // Stored before any handler runs, so the loops read a local list and not the member.
    const std::vector<Overlap> previous = std::exchange(m_Previous, overlaps);
    for (const Overlap& overlap : previous) {
        if (std::ranges::count(overlaps, overlap) == 0) Send(overlap, &TriggerHandler::OnTriggerExit);
    }
    // Going from {A} to {A, B} sends Stay for A, then Enter and Stay for B.
    for (const Overlap& overlap : overlaps) {
        if (std::ranges::count(previous, overlap) == 0) Send(overlap, &TriggerHandler::OnTriggerEnter);
        Send(overlap, &TriggerHandler::OnTriggerStay);
    }
}

}  // namespace engine
