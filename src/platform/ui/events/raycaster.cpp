/*
 * Keeps the list of enabled raycasters, gathers their hits at a point and sorts them front first.
 */
#include "platform/ui/events/raycaster.h"

#include "platform/base/log.h"
#include "platform/base/single.h"

namespace engine {
namespace {

struct EnabledRaycasters : std::vector<Ref<Raycaster>> {};

/// Greater for what is drawn later.
auto FrontnessOf(const RaycastResult& hit) {
    const float pass = hit.camera ? hit.camera->depth : Mathf::kInfinity;
    // Compared from left to right, so distance matters only within one sorting order. It is
    // negated to make the nearer hit greater.
    return std::tuple(pass, hit.sortingLayer, hit.sortingOrder, -hit.distance, hit.depth);
}

}  // namespace

std::vector<RaycastResult> Raycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    // A copy, so that a raycaster enabled or disabled during the loop can't upset the iteration.
    const EnabledRaycasters raycasters = Single<EnabledRaycasters>();
    for (const Ref<Raycaster>& raycaster : raycasters) {
        if (raycaster) RunGuarded("raycast", [&] { raycaster->Raycast(screenPoint, hits); });
    }
    std::ranges::stable_sort(hits, std::greater(), FrontnessOf);
    return hits;
}

void Raycaster::OnEnabled() {
    Single<EnabledRaycasters>().push_back(this);
}

void Raycaster::OnDisabled() {
    std::erase(Single<EnabledRaycasters>(), this);
}

}  // namespace engine
