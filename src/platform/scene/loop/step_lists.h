#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

enum class StepKind { Fixed, Frame, Late };

/// The enabled components that override each step, so that idle ones cost a frame nothing.
class StepLists {
public:
    /// An enabled component joins before the next step of any kind, after its `OnFirstFrame`.
    void Enlist(Component& component) { m_Joining.push_back(component); }
    void Remove(Component& component);
    void RemoveForGood(Component& component, StepKind kind);

    void RunFirstFrames();
    void Run(StepKind kind);

private:
    struct List {
        std::vector<Component*> components;  // null where one has left
        bool hasGaps = false;
        bool isSorted = true;
        int lastOrder = 0;
    };

    void Join(Component& component);
    void Remove(Component& component, size_t kind, int newPlace);
    void Tidy(size_t kind);
    template <void (Component::*Hook)()>
    void RunList(StepKind kind);

    std::array<List, 3> m_Lists;
    std::vector<Ref<Component>> m_Joining;
};

}  // namespace engine
