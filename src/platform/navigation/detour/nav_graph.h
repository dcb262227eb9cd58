#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/nav_mesh_data.h"
#include "platform/navigation/nav_world.h"

namespace engine {

/// A mesh that is ready for searches.
class NavGraph {
public:
    /// Throws `ContentError` when the data is of another version of the format.
    explicit NavGraph(const NavMeshData& data);

    std::optional<NavPlace> FindNearest(Vector3 position, float maxDistance);

    dtNavMeshQuery query;
    const dtQueryFilter filter;

private:
    Bytes m_Tile;  // Detour writes its links into it
    dtNavMesh m_Mesh;
};

inline Vector3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace engine
