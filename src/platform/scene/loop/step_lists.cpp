/*
 * Keeps one ordered list of components for each kind of step and calls the matching hook on each.
 * Enlisted components wait in `m_Joining` until `RunFirstFrames` starts them and `Join` appends
 * them. Each component stores its place in each list, so leaving needs no search; `Tidy` must
 * renumber those places whenever it compacts or sorts.
 */
#include "platform/scene/loop/step_lists.h"

#include <algorithm>

namespace engine {

void StepLists::Remove(Component& component) {
    for (size_t kind = 0; kind < m_Lists.size(); ++kind) {
        if (component.m_StepPlaces[kind] >= 0) Remove(component, kind, Component::kUnlisted);
    }
}

// Leaves a mark other than `kUnlisted`, so `Join` passes over this kind from now on, even when the
// component is enabled again.
void StepLists::RemoveForGood(Component& component, StepKind kind) {
    Remove(component, static_cast<size_t>(kind), Component::kNotOverridden);
}

void StepLists::Remove(Component& component, size_t kind, int newPlace) {
    const int place = std::exchange(component.m_StepPlaces[kind], newPlace);
    if (place < 0) return;
    // Leaves a null instead of erasing: a pass may be walking this list, and the stored places of
    // later components must stay right.
    m_Lists[kind].components[place] = nullptr;
    m_Lists[kind].hasGaps = true;
}

void StepLists::RunFirstFrames() {
    // Components that a first frame enables are appended, and start in this same pass.
    for (size_t i = 0; i < m_Joining.size(); ++i) {
        Component* component = m_Joining[i].Get();
        // It may have been destroyed or disabled since it was enlisted.
        if (!component || !component->m_IsRunning) continue;
        if (!component->m_IsStarted) {
            component->m_IsStarted = true;
            component->Call(&Component::OnFirstFrame);
        }
        // `OnFirstFrame` may have disabled or destroyed the component, so the handle is asked
        // again.
        if (component->m_IsRunning) Join(*component);
    }
    m_Joining.clear();
}

void StepLists::Join(Component& component) {
    const int order = component.StepOrder();
    for (size_t kind = 0; kind < m_Lists.size(); ++kind) {
        // Skips kinds that are not overridden and those already joined, so enlisting twice does
        // not list a component twice.
        if (component.m_StepPlaces[kind] != Component::kUnlisted) continue;
        List& list = m_Lists[kind];
        component.m_StepPlaces[kind] = static_cast<int>(list.components.size());
        list.components.push_back(&component);
        // `lastOrder` is the highest order so far: after orders 0 and 5, a 3 clears `isSorted`,
        // while another 5 would not.
        if (order < list.lastOrder) list.isSorted = false;
        list.lastOrder = std::max(list.lastOrder, order);
    }
}

void StepLists::Tidy(size_t kind) {
    List& list = m_Lists[kind];
    if (!list.hasGaps && list.isSorted) return;
    // Nulls must go before the sort, which calls `StepOrder` on every entry.
    std::erase(list.components, nullptr);
    if (!list.isSorted) std::ranges::stable_sort(list.components, {}, &Component::StepOrder);
    int place = 0;
    for (Component* component : list.components) component->m_StepPlaces[kind] = place++;
    list.hasGaps = false;
    list.isSorted = true;
}

template <void (Component::*Hook)()>
void StepLists::RunList(StepKind kind) {
    const auto index = static_cast<size_t>(kind);
    Tidy(index);
    // Nothing joins during a pass, and those that leave only leave a gap. The guard is written out here, not taken
    // from `Component::Call`, so that each step is one direct call through the component's table.
    for (Component* component : m_Lists[index].components) {
        if (!component) continue;
        try {
            (component->*Hook)();
        } catch (const std::exception& exception) {
            component->LogFailure(exception);
        }
    }
}

void StepLists::Run(StepKind kind) {
    // Joining appends to the lists, so it has to finish before `RunList` iterates over one.
    RunFirstFrames();
    switch (kind) {
        case StepKind::Fixed: return RunList<&Component::OnFixedStep>(kind);
        case StepKind::Frame: return RunList<&Component::OnFrame>(kind);
        case StepKind::Late: return RunList<&Component::OnLateFrame>(kind);
    }
}

}  // namespace engine
