/*
 * Answers ray and line queries by handing them to the physics world and, where one hit is wanted,
 * picking the nearest.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/base/single.h"
#include "platform/physics/world/physics_world.h"

namespace engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    if (hits.empty()) return std::nullopt;
    return std::ranges::min(hits, {}, &RaycastHit::distance);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    // Without a world no collider has been enabled, so there is nothing to hit.
    PhysicsWorld* world = ExistingSingle<PhysicsWorld>();
    return world ? world->Cast(ray, maxDistance, layers) : std::vector<RaycastHit>();
}

std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, LayerMask layers) {
    // The distance ends the ray at `end`; equal points give length 0, which hits nothing.
    return Raycast(Ray(start, end - start), Vector3::Distance(start, end), layers);
}

}  // namespace engine::Physics
