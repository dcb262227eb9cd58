/*
 * Answers position queries by asking NavWorld for the nearest place on any registered mesh.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/base/single.h"
#include "platform/navigation/nav_world.h"

namespace engine {

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 position, float maxDistance, int areaMask) {
    // Only the lowest bit counts: kAllAreas has every bit set and passes, a mask of 2 finds
    // nothing.
    if ((areaMask & kWalkable) == 0) return std::nullopt;
    const std::optional<NavPlace> place = Single<NavWorld>().FindNearest(position, maxDistance);
    if (!place) return std::nullopt;
    return NavMeshHit{place->position, Vector3::Distance(position, place->position)};
}

}  // namespace engine
