#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/gl/gl_handle.h"

namespace engine {

struct Vertex {
    Vector3 position;
    Color32 color = {255, 255, 255, 255};
    Vector2 uv0;  // origin bottom left
    Vector2 uv1;  // lightmaps, emoji
    Vector3 normal = Vector3::Back();
};

/// The joints that move one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> joints = {};
    std::array<float, 4> weights = {1, 0, 0, 0};
};

/// A run of a geometry's indices.
struct IndexRange {
    int first = 0;
    int count = 0;
};

/// Triangles, whose front is the side from which they run clockwise.
struct GeometryData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeights> skin;  // empty, or one for each vertex

    void Clear();
    /// Adds the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// A quad in the XY plane that faces -Z.
    void AddRect(Rect area, Rect uv, Color32 color = {255, 255, 255, 255});
    IndexRange AllIndices() const { return {0, static_cast<int>(indices.size())}; }
    Bounds CalculateBounds() const;
    /// Gives each vertex the mean normal of its triangles.
    void CalculateNormals();
    /// Throws when an index names no vertex, or the skin does not match the vertices.
    void Validate() const;
};

/// Triangles with their copy on the graphics device, which is refreshed when they are next drawn. A plain value, for
/// whatever builds its own shape: canvases, particles, trails.
class Geometry {
public:
    const GeometryData& Data() const { return m_Data; }
    /// Call it anew for every change.
    GeometryData& Edit();

    /// Uploads what changed and makes it the source of the next draws.
    void Bind() const;

private:
    void Upload() const;

    GeometryData m_Data;
    mutable gl::Handle m_VertexArray;
    mutable gl::Handle m_VertexBuffer;
    mutable gl::Handle m_IndexBuffer;
    mutable gl::Handle m_SkinBuffer;
    mutable bool m_IsUploaded = false;
};

}  // namespace engine
