#pragma once

#include <vector>

#include "platform/physics/colliders/collider.h"

namespace engine {

/// Two colliders that overlap, as the object of `own` is told.
struct Overlap {
    Ref<Collider> own;
    Ref<Collider> other;

    bool operator==(const Overlap&) const = default;
};

/// Turns the overlaps of each step into the calls of `TriggerHandler`.
class TriggerTracker {
public:
    static bool HasHandler(const GameObject& object);

    void Report(const std::vector<Overlap>& overlaps);

private:
    std::vector<Overlap> m_Previous;
};

}  // namespace engine
