#pragma once

#include <optional>

#include "platform/base/math.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    float distance = 0;
};

/// Questions to the meshes of all enabled `NavMeshSurface`s.
namespace NavMesh {

/// Area masks. All baked ground is of the one area.
inline constexpr int kWalkable = 1;
inline constexpr int kAllAreas = -1;

/// The nearest point of a mesh; none when there is none within `maxDistance`, or no mesh at all.
std::optional<NavMeshHit> SamplePosition(Vector3 position, float maxDistance, int areaMask = kAllAreas);

}  // namespace NavMesh

}  // namespace engine
