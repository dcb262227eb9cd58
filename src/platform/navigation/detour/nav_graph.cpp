/*
 * Opens a baked tile as a Detour mesh with a query on it, and finds the mesh point nearest to a
 * position.
 */
#include "platform/navigation/detour/nav_graph.h"

#include "platform/base/error.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 8192;
constexpr float kFarthestSearch = 1e5F;
// The baked mesh floats a little above the ground it was made from.
constexpr float kSlack = 0.05F;

}  // namespace

NavGraph::NavGraph(const NavMeshData& data) : m_Tile(data.GetTile()) {
    // Without the flag that hands over ownership, Detour leaves the memory to m_Tile, which must
    // stay in place as long as m_Mesh uses it.
    constexpr int kCallerOwnsTile = 0;
    if (dtStatusFailed(m_Mesh.init(m_Tile.data(), static_cast<int>(m_Tile.size()), kCallerOwnsTile)) ||
        dtStatusFailed(query.init(&m_Mesh, kMaxSearchNodes))) {
        throw ContentError("{0}: the navigation mesh cannot be used; bake it again", data.GetName());
    }
}

std::optional<NavPlace> NavGraph::FindNearest(Vector3 position, float maxDistance) {
    // The negated comparison also turns away a NaN distance.
    if (!position.IsFinite() || !(maxDistance >= 0)) return std::nullopt;
    const float reach = std::min(maxDistance, kFarthestSearch) + kSlack;
    const Vector3 extents = Vector3::One() * reach;
    NavPlace place = {this};
    query.findNearestPoly(&position.x, &extents.x, &filter, &place.polygon, &place.position.x);
    // Polygon 0 means nothing was found. The search covers a box, whose corners lie beyond the
    // reach: with a reach of 1.05, a point off by (1, 1, 1) is inside the box but 1.73 away.
    if (place.polygon == 0 || Vector3::Distance(position, place.position) > reach) return std::nullopt;
    return place;
}

}  // namespace engine
