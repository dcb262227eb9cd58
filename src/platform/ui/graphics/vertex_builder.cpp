/*
 * Builds an indexed triangle mesh in two lists, vertices and the indices that refer to them. Quads
 * and appended meshes number their vertices from the count before they were added. Triangles are
 * stored unchecked, and an index is tested when its vertex is read or when the whole mesh is
 * checked.
 */
#include "platform/ui/graphics/vertex_builder.h"

#include "platform/base/error.h"

namespace engine {

void VertexBuilder::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexBuilder::AddTriangle(int first, int second, int third) {
    for (const int index : {first, second, third}) m_Indices.push_back(static_cast<std::uint32_t>(index));
}

void VertexBuilder::AddQuad(const std::array<UiVertex, 4>& corners) {
    // Must be read before the insertion, which changes the count. With 4 vertices present, the
    // triangles become (4, 5, 6) and (6, 7, 4).
    const int start = GetVertexCount();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexBuilder::AddRect(const Rect& area, Color32 color, const Rect& uv) {
    AddQuad({{{{area.x, area.y, 0}, color, {uv.x, uv.y}},
              {{area.x, area.YMax(), 0}, color, {uv.x, uv.YMax()}},
              {{area.XMax(), area.YMax(), 0}, color, {uv.XMax(), uv.YMax()}},
              {{area.XMax(), area.y, 0}, color, {uv.XMax(), uv.y}}}});
}

// The other builder must not be this one, as a vector cannot insert its own range. The returned
// span is valid until vertices are next added or cleared.
std::span<UiVertex> VertexBuilder::Append(const VertexBuilder& other) {
    const int start = GetVertexCount();
    m_Vertices.insert(m_Vertices.end(), other.m_Vertices.begin(), other.m_Vertices.end());
    for (const std::uint32_t index : other.m_Indices) m_Indices.push_back(start + index);
    return Vertices().subspan(start);
}

const UiVertex& VertexBuilder::GetVertex(int index) const {
    CheckIndex(index);
    return m_Vertices[index];
}

void VertexBuilder::SetVertex(int index, const UiVertex& vertex) {
    CheckIndex(index);
    m_Vertices[index] = vertex;
}

// Shared vertices are repeated, so a quad's 4 vertices become 6. A bad index throws and leaves the
// stream partly filled.
void VertexBuilder::GetTriangleStream(std::vector<UiVertex>& stream) const {
    stream.clear();
    for (const std::uint32_t index : m_Indices) stream.push_back(GetVertex(static_cast<int>(index)));
}

void VertexBuilder::CheckIndices() const {
    for (const std::uint32_t index : m_Indices) CheckIndex(static_cast<int>(index));
}

void VertexBuilder::CheckIndex(int index) const {
    if (index < 0 || index >= GetVertexCount()) {
        throw Error("vertex {0} is not among the mesh's {1}", index, GetVertexCount());
    }
}

}  // namespace engine
