/*
 * Bakes ground triangles and box-shaped obstacles into a Detour navigation tile by way of Recast.
 * Rasterize turns the ground into open cells in m_Open, CutOut blanks the cells that obstacles
 * block, BuildPolygons turns what is left into m_Polygons and m_Heights, and WriteTile packs those
 * two. Each step works on the results of the one before, so Run's order is fixed. A failed check
 * throws a ContentError that names the source.
 */
#include "platform/navigation/bake/nav_mesh_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

#include "platform/base/error.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_data.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.02F;
// With a cellSize of 0.25 this allows ground 1024 units wide.
constexpr float kMaxCellsAcross = 4096;
// In cells.
constexpr int kSmallestRegion = 8 * 8;
// Both sizes are areas. A region of fewer than 64 cells that stands alone is dropped, and one of
// fewer than 400 is merged into a neighbour where possible.
constexpr int kMergedRegion = 20 * 20;
// How far, in cells, a simplified outline may stray from the true edge of a region.
constexpr float kOutlineError = 1.3F;
constexpr int kLongestEdge = 80;
// This is multiplied by cellSize and the error below by kCellHeight when used, because Recast
// takes both in world units: an error of 3 cells is 0.06.
constexpr float kHeightSampleSpacing = 6;
constexpr float kHeightError = 3;

using Face = std::array<Vector3, 4>;

/// Each runs clockwise, seen from outside.
std::vector<Face> FacesOf(const Volume& box) {
    std::vector<Face> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0F, 1.0F}) {
            Vector3 out, along, across;
            out[axis] = sign;
            // Turning this with the sign keeps opposite faces wound alike, each seen from its own
            // side. For axis 0 and sign 1 the corners are (1, -1, -1), (1, 1, -1), (1, 1, 1) and
            // (1, -1, 1), before the extents, as half sizes, scale them.
            along[(axis + 1) % 3] = sign;
            across[(axis + 2) % 3] = 1;
            faces.push_back({out - along - across, out + along - across, out + along + across, out - along + across});
            for (Vector3& corner : faces.back())
                corner = box.center + box.rotation * Vector3::Scale(corner, box.extents);
        }
    }
    return faces;
}

// Recast and Detour objects must go back through their own free functions, so each owner carries
// the matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's steps in order: triangles to voxels, voxels to regions, regions to polygons.
class Baker {
public:
    // The input, the settings and the source text are referred to and not copied, so they must
    // outlive the baker.
    Baker(const NavBakeInput& input, const NavBakeSettings& settings, std::string_view source)
        : m_Input(input), m_Settings(settings), m_Source(source) {}

    Bytes Run() {
        // This must come first: Rasterize divides by cellSize and reads the first ground corner.
        CheckSettings();
        Rasterize();
        for (const Volume& obstacle : m_Input.obstacles) CutOut(obstacle);
        BuildPolygons();
        return WriteTile();
    }

private:
    void Require(bool holds, std::string_view problem) const {
        if (!holds) throw ContentError("{0}: cannot bake the navigation mesh: {1}", m_Source, problem);
    }

    // Height rounds up and the step rounds down, so that whole cells never allow more than the
    // settings do: a height of 1.81 takes 91 cells, and a step of 0.41 takes 20.
    int HeightInCells() const { return Mathf::CeilToInt(m_Settings.agentHeight / kCellHeight); }
    int StepInCells() const { return Mathf::FloorToInt(m_Settings.stepHeight / kCellHeight); }

    void CheckSettings() const {
        constexpr float kLargestWalker = 5;
        Require(m_Settings.cellSize > 0, "cellSize must be above 0");
        for (const float length : {m_Settings.agentRadius, m_Settings.agentHeight, m_Settings.stepHeight}) {
            // A NaN fails these comparisons as well, and is refused.
            Require(length >= 0 && length <= kLargestWalker, "the agent's sizes must lie between 0 and 5");
        }
        Require(!m_Input.ground.empty(), "there is no ground");
    }

    void Rasterize() {
        // Recast reads the corners as one run of floats, three to a corner, so Vector3 must hold
        // exactly x, y and z.
        const float* corners = &m_Input.ground[0].x;
        const int cornerCount = static_cast<int>(m_Input.ground.size());
        Vector3 low, high;
        rcCalcBounds(corners, cornerCount, &low.x, &high.x);
        high.y += m_Settings.agentHeight;
        const Vector3 cells = (high - low) / m_Settings.cellSize;
        Require(cells.x <= kMaxCellsAcross && cells.z <= kMaxCellsAcross, "the ground is too wide for this cellSize");
        // Recast keeps a span's height in 13 bits, up to 8191. At 0.02 a cell, the ground with the
        // agent's height on top must stay below about 163.8 units.
        Require((high.y - low.y) / kCellHeight < RC_SPAN_MAX_HEIGHT, "the ground spans too great a height");

        const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&m_Context, *field, Mathf::CeilToInt(cells.x), Mathf::CeilToInt(cells.z), &low.x,
                                    &high.x, m_Settings.cellSize, kCellHeight),
                "out of memory");

        const int triangleCount = cornerCount / 3;
        std::vector<int> indices(cornerCount);
        // The ground has no shared corners: every three in a row make a triangle, so corner i
        // simply has index i.
        std::iota(indices.begin(), indices.end(), 0);
        Bytes areas(triangleCount);
        // Recast writes only to the areas of triangles that are flat enough. The others must
        // already be 0, which is RC_NULL_AREA.
        rcMarkWalkableTriangles(&m_Context, m_Settings.maxSlope, corners, cornerCount, indices.data(), triangleCount,
                                areas.data());
        Require(rcRasterizeTriangles(&m_Context, corners, areas.data(), triangleCount, *field, StepInCells()),
                "out of memory");

        // The first filter can make low obstacles walkable again, which would undo the work of the
        // ledge filter, so it has to run before it. The last one removes places with too little
        // headroom for the agent.
        rcFilterLowHangingWalkableObstacles(&m_Context, StepInCells(), *field);
        rcFilterLedgeSpans(&m_Context, HeightInCells(), StepInCells(), *field);
        rcFilterWalkableLowHeightSpans(&m_Context, HeightInCells(), *field);
        Require(rcBuildCompactHeightfield(&m_Context, HeightInCells(), StepInCells(), *field, *m_Open),
                "out of memory");
    }

    /// Rasterized, a box would be hollow, with ground inside it and on its lid that searches would find.
    void CutOut(Volume obstacle) {
        const Vector3 oneCell = Vector3(1, 0, 1) * m_Settings.cellSize;
        obstacle.extents = Vector3::Max(obstacle.extents, oneCell);  // or it could slip between two cells
        const Matrix4x4 placement = Matrix4x4::TRS(obstacle.center, obstacle.rotation, Vector3::One());
        const Bounds bounds = Bounds({}, obstacle.extents * 2).Transformed(placement);
        // Recast marks what lies under a polygon seen from above, so the faces together cover the
        // box however it is turned. The height range reaches down by the agent's height, where its
        // head would hit the box, and stops a step below the top, so that low boxes do not block.
        // With a height of 1.8 and a step of 0.4, a box from 0 to 2 blocks ground between -1.8 and
        // 1.6, while one from 0 to 0.3 leaves ground at 0 open.
        for (const Face& face : FacesOf(obstacle)) {
            rcMarkConvexPolyArea(&m_Context, &face[0].x, face.size(), bounds.Min().y - m_Settings.agentHeight,
                                 bounds.Max().y - m_Settings.stepHeight, RC_NULL_AREA, *m_Open);
        }
    }

    void BuildPolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const int radiusInCells = Mathf::CeilToInt(m_Settings.agentRadius / m_Settings.cellSize);
        // Eroding keeps the agent's centre a radius away from edges. It comes after CutOut so that
        // obstacles get the same margin, and before the distance field, from which the regions are
        // built. A radius of 0.5 with cells of 0.2 is rounded up to 3 cells.
        Require(rcErodeWalkableArea(&m_Context, radiusInCells, *m_Open) && rcBuildDistanceField(&m_Context, *m_Open) &&
                    rcBuildRegions(&m_Context, *m_Open, 0, kSmallestRegion, kMergedRegion) &&
                    rcBuildContours(&m_Context, *m_Open, kOutlineError, kLongestEdge, *outlines),
                "the ground is too intricate");
        // Recast can succeed with no outlines at all, for example when the slope limit, the
        // obstacles or the erosion leave no ground.
        Require(outlines->nconts > 0, "nothing is left to walk on");
        Require(rcBuildPolyMesh(&m_Context, *outlines, DT_VERTS_PER_POLYGON, *m_Polygons) &&
                    rcBuildPolyMeshDetail(&m_Context, *m_Polygons, *m_Open, kHeightSampleSpacing * m_Settings.cellSize,
                                          kHeightError * kCellHeight, *m_Heights),
                "there are too many polygons");
        // Recast leaves the flags at 0, and Detour's query filters skip a polygon that has no flag
        // set.
        std::fill_n(m_Polygons->flags, m_Polygons->npolys, NavMesh::kWalkable);
    }

    Bytes WriteTile() const {
        dtNavMeshCreateParams tile = {
            .verts = m_Polygons->verts,
            .vertCount = m_Polygons->nverts,
            .polys = m_Polygons->polys,
            .polyFlags = m_Polygons->flags,
            .polyAreas = m_Polygons->areas,
            .polyCount = m_Polygons->npolys,
            .nvp = m_Polygons->nvp,
            .detailMeshes = m_Heights->meshes,
            .detailVerts = m_Heights->verts,
            .detailVertsCount = m_Heights->nverts,
            .detailTris = m_Heights->tris,
            .detailTriCount = m_Heights->ntris,
            .walkableHeight = m_Settings.agentHeight,
            .walkableRadius = m_Settings.agentRadius,
            .walkableClimb = m_Settings.stepHeight,
            .cs = m_Settings.cellSize,
            .ch = kCellHeight,
            .buildBvTree = true,
        };
        // Polygon vertices are whole cells counted from this corner, so the tile needs it along
        // with the cell sizes: with a cellSize of 0.25, an x of 10 lies 2.5 units from it.
        rcVcopy(tile.bmin, m_Polygons->bmin);
        rcVcopy(tile.bmax, m_Polygons->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size), "there are too many polygons");
        // Detour allocated the buffer, so dtFree must release it, which happens once Encode has
        // read it.
        const Owned<void> owner(data, dtFree);
        return NavMeshData::Encode(ByteView(data, size));
    }

    const NavBakeInput& m_Input;
    const NavBakeSettings& m_Settings;
    std::string_view m_Source;
    // False turns off Recast's logging and timers.
    rcContext m_Context{false};
    Owned<rcCompactHeightfield> m_Open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> m_Polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> m_Heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

void NavBakeSettings::Describe(Fields<NavBakeSettings>& fields) {
    fields.Add("agentRadius", &NavBakeSettings::agentRadius)
        .Add("agentHeight", &NavBakeSettings::agentHeight)
        .Add("stepHeight", &NavBakeSettings::stepHeight)
        .Add("maxSlope", &NavBakeSettings::maxSlope)
        .Add("cellSize", &NavBakeSettings::cellSize);
}

// Splits each of the box's six faces into two triangles, 0-1-2 and 2-3-0, so a box adds 36
// corners. Both keep the face's winding, from which Recast works out which way a triangle faces:
// the top of a level box can be walked on and its underside cannot.
void NavBakeInput::AddGround(const Volume& volume) {
    for (const Face& face : FacesOf(volume))
        ground.insert(ground.end(), {face[0], face[1], face[2], face[2], face[3], face[0]});
}

Bytes BakeNavMesh(const NavBakeInput& input, const NavBakeSettings& settings, std::string_view source) {
    return Baker(input, settings, source).Run();
}

}  // namespace engine
