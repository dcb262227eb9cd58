/*
 * Builds triangle lists in memory and copies them to OpenGL ES buffers when they are bound.
 * GeometryData makes and checks the vertices, indices and skin weights; Geometry pairs one with
 * its GL objects and a flag that says whether their copy is current. Edit clears the flag, and the
 * next Bind validates the data, uploads all of it and sets the flag again.
 */
#include "platform/render/meshes/geometry.h"

#include <GLES3/gl3.h>

#include "platform/base/error.h"

namespace engine {
namespace {

/// The locations that shaders/prelude.glslinc gives the vertex inputs.
enum Attribute { kPosition, kColor, kUv0, kUv1, kNormal, kJoints, kWeights };

template <class T>
void Fill(gl::Handle& buffer, GLenum target, const std::vector<T>& items) {
    if (!buffer) buffer = gl::Handle(gl::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
}

// The attribute takes its data from the buffer bound to GL_ARRAY_BUFFER at this moment, so call it
// right after filling that buffer. Only colours are normalised: a byte of 255 arrives as 1.0,
// whereas joint 7 arrives as 7.0.
void Describe(Attribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, attribute == kColor, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

void GeometryData::Clear() {
    vertices.clear();
    indices.clear();
    skin.clear();
}

void GeometryData::AddQuad(const std::array<Vertex, 4>& corners) {
    // Taken before the corners are added, as indices count from the start of the whole list: after
    // 8 vertices a quad adds 8, 9, 10, 10, 11, 8.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void GeometryData::AddRect(Rect area, Rect uv, Color32 color) {
    const auto corner = [&](Vector2 place) {
        return Vertex{.position = Vector3(area.Min() + Vector2::Scale(area.Size(), place)),
                      .color = color,
                      .uv0 = uv.Min() + Vector2::Scale(uv.Size(), place)};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

Bounds GeometryData::CalculateBounds() const {
    // Without vertices there is no first position to start from, so the default box is returned.
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = Vector3::Min(min, vertex.position);
        max = Vector3::Max(max, vertex.position);
    }
    return Bounds::MinMax(min, max);
}

void GeometryData::CalculateNormals() {
    // The loop below reads indices in threes and uses them unchecked, so bad data has to throw
    // here.
    Validate();
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Edges are shortened to unit length first, so a large triangle counts no more than a
        // small one of the same shape.
        const Vector3 normal =
            Vector3::Cross((b.position - a.position).Normalized(), (c.position - a.position).Normalized());
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = vertex.normal.Normalized();
}

void GeometryData::Validate() const {
    if (indices.size() % 3 != 0) throw Error("{0} indices do not make whole triangles", indices.size());
    // The test for emptiness comes first because the maximum of an empty range is undefined.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        throw Error("index {0} names none of the {1} vertices", std::ranges::max(indices), vertices.size());
    }
    if (!skin.empty() && skin.size() != vertices.size()) {
        throw Error("{0} vertices have {1} skin weights", vertices.size(), skin.size());
    }
}

GeometryData& Geometry::Edit() {
    // The flag is cleared when the reference is handed out, not when it is written to. A reference
    // kept beyond the next Bind would change the data without a new upload.
    m_IsUploaded = false;
    return m_Data;
}

void Geometry::Bind() const {
    if (!m_VertexArray) {
        m_VertexArray = gl::Handle(gl::Kind::VertexArray);
        m_IsUploaded = false;
    }
    // Must come before Upload: the index buffer binding and the attribute layout are recorded in
    // the vertex array bound at the time.
    glBindVertexArray(m_VertexArray.Id());
    if (!m_IsUploaded) Upload();
}

void Geometry::Upload() const {
    m_Data.Validate();
    Fill(m_IndexBuffer, GL_ELEMENT_ARRAY_BUFFER, m_Data.indices);
    Fill(m_VertexBuffer, GL_ARRAY_BUFFER, m_Data.vertices);
    Describe(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Describe(kUv0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv0));
    Describe(kUv1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv1));
    Describe(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    // An earlier upload of this geometry may have had a skin, and its attributes would stay
    // enabled in the vertex array.
    if (m_Data.skin.empty()) {
        glDisableVertexAttribArray(kJoints);
        glDisableVertexAttribArray(kWeights);
    } else {
        Fill(m_SkinBuffer, GL_ARRAY_BUFFER, m_Data.skin);
        Describe(kJoints, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), offsetof(SkinWeights, joints));
        Describe(kWeights, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
    }
    // Set last, so that data refused by Validate is tried again at the next Bind.
    m_IsUploaded = true;
}

}  // namespace engine
