#pragma once

#include <optional>
#include <vector>

#include "platform/physics/colliders/collider.h"
#include "platform/scene/layers.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Casts against the enabled colliders as they stand now, triggers included. A cast does not hit a collider that it
/// starts inside.
namespace Physics {

inline constexpr LayerMask kDefaultLayers = ~LayerMask::OfLayer(Layers::kIgnoreRaycast);

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                  LayerMask layers = kDefaultLayers);
/// One hit for each collider on the way, in no order.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                   LayerMask layers = kDefaultLayers);
/// The hit nearest to `start`.
std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, LayerMask layers = kDefaultLayers);

}  // namespace Physics

}  // namespace engine
