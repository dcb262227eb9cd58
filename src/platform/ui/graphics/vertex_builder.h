#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace engine {

struct UiVertex {
    Vector3 position;
    Color32 color{255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
};

/// The mesh of one graphic, in its local space. An index that names no vertex is an error.
class VertexBuilder {
public:
    void Clear();

    void AddVertex(const UiVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddVertex(Vector3 position, Color32 color, Vector2 uv0) { AddVertex({position, color, uv0, {}}); }
    /// The three vertices may be added later.
    void AddTriangle(int first, int second, int third);
    /// Adds the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const std::array<UiVertex, 4>& corners);
    /// A quad that runs bottom-left, top-left, top-right, bottom-right.
    void AddRect(const Rect& area, Color32 color, const Rect& uv);
    /// Adds all of another mesh, and returns the new vertices.
    std::span<UiVertex> Append(const VertexBuilder& other);

    int GetVertexCount() const { return static_cast<int>(m_Vertices.size()); }
    const UiVertex& GetVertex(int index) const;
    void SetVertex(int index, const UiVertex& vertex);

    /// Replaces the content of `stream` with every triangle's three vertices in turn.
    void GetTriangleStream(std::vector<UiVertex>& stream) const;

    std::span<UiVertex> Vertices() { return m_Vertices; }
    std::span<const UiVertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    /// Throws when a triangle names a vertex that was never added.
    void CheckIndices() const;

private:
    void CheckIndex(int index) const;

    std::vector<UiVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace engine
