/*
 * Builds one engine mesh from a glTF mesh by joining its primitives into shared vertex and index
 * lists, with one index range for each. ReadPrimitive reads a primitive through Attributes into
 * its own GeometryData and validates it before ImportMesh appends it. On the way, positions,
 * normals and bind poses are mirrored, v is flipped and the winding is reversed. These changes
 * belong together: leaving one out would turn faces inside out or tear skinned vertices from their
 * bones.
 */
#include "platform/models/gltf_meshes.h"

#include <numeric>

namespace engine {
namespace {

constexpr int kMatrixWidth = 16;

/// Reads one primitive's vertex attributes.
class Attributes {
public:
    // Positions are read first because their number is the vertex count that Read checks other
    // attributes against. The object keeps references to the document and to the primitive's
    // attribute map, so both must outlive it.
    Attributes(const GltfDocument& document, const tinygltf::Primitive& primitive)
        : m_Document(document), m_Accessors(primitive.attributes) {
        if (!Has("POSITION")) throw Error("a primitive has no positions");
        positions = document.ReadVectors(m_Accessors.at("POSITION"));
    }

    bool Has(const std::string& name) const { return m_Accessors.contains(name); }

    /// One for each vertex, all `filler` when the attribute is missing.
    std::vector<Vector4> Read(const std::string& name, float filler = 0) const {
        if (!Has(name)) return std::vector(positions.size(), Vector4(filler, filler, filler, filler));
        std::vector<Vector4> values = m_Document.ReadVectors(m_Accessors.at(name), filler);
        if (values.size() != positions.size()) throw Error("{0} does not have a value for each vertex", name);
        return values;
    }

    std::vector<Vector4> positions;

private:
    const GltfDocument& m_Document;
    const std::map<std::string, int>& m_Accessors;
};

/// glTF counts v from the top.
Vector2 ToUv(const Vector4& coordinate) {
    // A v of 0.25 becomes 0.75. A missing attribute reads as 0, so its v becomes 1.
    return {coordinate.x, 1 - coordinate.y};
}

std::vector<Vertex> ReadVertices(const Attributes& attributes) {
    const std::vector<Vector4> normals = attributes.Read("NORMAL");
    // Colours may come with three numbers. The filler of 1 then makes them opaque, where 0 would
    // make them fully transparent.
    const std::vector<Vector4> colors = attributes.Read("COLOR_0", 1);
    const std::vector<Vector4> uv0 = attributes.Read("TEXCOORD_0");
    const std::vector<Vector4> uv1 = attributes.Read("TEXCOORD_1");
    // Without the attribute a vertex keeps the default colour of Vertex, and the filled-in values
    // go unused.
    const bool hasColors = attributes.Has("COLOR_0");
    std::vector<Vertex> vertices(attributes.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = MirrorVector(attributes.positions[i]).XYZ();
        vertices[i].normal = MirrorVector(normals[i]).XYZ();
        vertices[i].uv0 = ToUv(uv0[i]);
        vertices[i].uv1 = ToUv(uv1[i]);
        if (hasColors) vertices[i].color = Color32(FromLinear(colors[i]));
    }
    return vertices;
}

// Scales each vertex's weights to add up to 1.
std::vector<SkinWeights> ReadSkin(const Attributes& attributes) {
    const std::vector<Vector4> joints = attributes.Read("JOINTS_0");
    const std::vector<Vector4> weights = attributes.Read("WEIGHTS_0");
    std::vector<SkinWeights> skin(joints.size());
    for (size_t i = 0; i < skin.size(); ++i) {
        // Weights of 2, 1, 1 and 0 have a total of 4 and become 0.5, 0.25, 0.25 and 0. With a
        // total of 0 the loop below does not run, which avoids the division and leaves the default
        // SkinWeights.
        const float total = weights[i].x + weights[i].y + weights[i].z + weights[i].w;
        for (int slot = 0; slot < 4 && total > 0; ++slot) {
            // Joints arrive as floats, so the range is checked before the cast to a byte. Slots
            // with a weight of 0 are checked too.
            if (joints[i][slot] < 0 || joints[i][slot] >= Mesh::kMaxJoints) throw Error("a vertex names no joint");
            skin[i].joints[slot] = static_cast<std::uint8_t>(joints[i][slot]);
            skin[i].weights[slot] = weights[i][slot] / total;
        }
    }
    return skin;
}

std::vector<std::uint32_t> ReadTriangles(const GltfDocument& document, int accessor, size_t vertexCount) {
    // A negative accessor means the primitive has no indices. The vertices are then used in order,
    // 0, 1, 2 and so on, three to a triangle.
    std::vector<std::uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (accessor >= 0) {
        const std::vector<float> numbers = document.ReadNumbers(accessor, 1);
        indices.resize(numbers.size());
        std::ranges::transform(numbers, indices.begin(), Mathf::RoundToInt);
    }
    // The loop below reads up to i + 2, so a count such as 7 would take it past the end.
    if (indices.size() % 3 != 0) throw Error("a primitive ends in the middle of a triangle");
    // Our front faces run clockwise, and glTF's the other way.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 2]);
    return indices;
}

GeometryData ReadPrimitive(const GltfDocument& document, const tinygltf::Primitive& primitive, bool isSkinned) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only lists of triangles are supported");
    const Attributes attributes(document, primitive);
    GeometryData part;
    part.vertices = ReadVertices(attributes);
    part.indices = ReadTriangles(document, primitive.indices, part.vertices.size());
    if (isSkinned) part.skin = ReadSkin(attributes);
    // Validation comes before CalculateNormals, so that normals are worked out from geometry that
    // has passed it. Until then, missing normals are zero.
    part.Validate();
    if (!attributes.Has("NORMAL")) part.CalculateNormals();
    return part;
}

std::vector<Matrix4x4> ReadBindPoses(const GltfDocument& document, const tinygltf::Skin& skin) {
    std::vector<Matrix4x4> poses(skin.joints.size());
    // The matrices are optional in glTF. Without them each joint keeps a default-constructed
    // Matrix4x4.
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<float> numbers = document.ReadNumbers(skin.inverseBindMatrices, kMatrixWidth);
    // Two joints need 32 numbers. Further matrices are allowed and ignored.
    if (numbers.size() < poses.size() * kMatrixWidth) throw Error("a skin lacks a matrix for some of its joints");
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = MirrorMatrix(&numbers[i * kMatrixWidth]);
    return poses;
}

}  // namespace

Ref<Mesh> ImportMesh(const GltfDocument& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin) {
    GeometryData whole;
    std::vector<IndexRange> submeshes;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        const GeometryData part = ReadPrimitive(document, primitive, skin != nullptr);
        // The range starts where the joined indices end so far, so it must be recorded before this
        // part's indices are added.
        submeshes.push_back({static_cast<int>(whole.indices.size()), static_cast<int>(part.indices.size())});
        // Each part counts its vertices from 0, so its indices move up by the vertices already
        // joined: after a part of 24 vertices, index 0 becomes 24. The vertices must therefore be
        // appended after this loop.
        for (const std::uint32_t index : part.indices) whole.indices.push_back(index + whole.vertices.size());
        whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
        // A part's skin is empty without a skin and has one entry for each vertex otherwise, so
        // the joined list stays in step with the vertices.
        whole.skin.insert(whole.skin.end(), part.skin.begin(), part.skin.end());
    }
    std::vector<Matrix4x4> bindPoses = skin ? ReadBindPoses(document, *skin) : std::vector<Matrix4x4>();
    return Mesh::Create(std::move(whole), std::move(submeshes), std::move(bindPoses));
}

}  // namespace engine
