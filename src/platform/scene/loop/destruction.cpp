/*
 * Queues objects for destruction at a given time, holds the memory of destroyed ones, and later
 * frees it. `DestroyDue` ends the objects, which puts them in the graveyard through
 * `KeepUntilFrameEnd`, and `Reclaim` empties that and then runs the waiting actions.
 */
#include "platform/scene/loop/destruction.h"

#include <algorithm>
#include <vector>

#include "platform/base/single.h"
#include "platform/scene/time.h"

namespace engine::Destruction {
namespace {

struct Pending {
    Ref<Object> object;
    double due;
};

struct Queue {
    std::vector<Pending> entries;
    std::vector<std::function<void()>> afterReclaim;
};

/// Not a `Single`: the last of those may still destroy objects as they go.
std::vector<std::unique_ptr<Object>>& Graveyard() {
    static auto* graveyard = new std::vector<std::unique_ptr<Object>>;
    return *graveyard;
}

}  // namespace

void Schedule(Ref<Object> object, float delay) {
    Single<Queue>().entries.push_back({std::move(object), Time::GetPreciseTime() + (delay > 0 ? delay : 0)});
}

void DestroyDue() {
    // A destruction may schedule more, which then happens in this same pass.
    std::vector<Pending>& entries = Single<Queue>().entries;
    // Walks by index, and takes the object out before destroying it, because a destruction that
    // schedules more may reallocate `entries`. The emptied handle also marks the entry for the
    // erase below.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].due <= Time::GetPreciseTime()) DestroyImmediate(std::exchange(entries[i].object, nullptr));
    }
    std::erase_if(entries, [](const Pending& entry) { return !entry.object; });
}

void KeepUntilFrameEnd(std::unique_ptr<Object> object) {
    Graveyard().push_back(std::move(object));
}

void Reclaim() {
    while (!Graveyard().empty()) {
        // An empty graveyard is in place before the old one's objects are deleted, so a destructor
        // can bury more, which the loop then frees in another round.
        std::exchange(Graveyard(), {});
        Queue* queue = ExistingSingle<Queue>();
        if (!queue) continue;
        for (const auto& action : std::exchange(queue->afterReclaim, {})) action();
    }
}

void AfterReclaim(std::function<void()> action) {
    Single<Queue>().afterReclaim.push_back(std::move(action));
}

}  // namespace engine::Destruction
