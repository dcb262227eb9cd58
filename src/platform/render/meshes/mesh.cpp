/*
 * Stores a shape with its submeshes, bind poses and boxes, and refuses input whose parts do not
 * fit together. Create and SetData both go through Assign, which finishes its checks before it
 * changes a member. SetData then also drops the boxes that draw sources have kept.
 */
#include "platform/render/meshes/mesh.h"

#include "platform/base/error.h"
#include "platform/render/pipeline/draw_source.h"

namespace engine {
namespace {

void CheckSubmeshes(const std::vector<IndexRange>& submeshes, int indexCount) {
    for (const auto [first, count] : submeshes) {
        // Subtracting avoids the overflow that `first + count` could cause. Of 36 indices, 6 from
        // 30 pass, as 6 <= 36 - 30, but 9 from 30 do not.
        if (first >= 0 && count >= 0 && count <= indexCount - first) continue;
        throw Error("a submesh of {0} indices from {1} does not lie within {2}", count, first, indexCount);
    }
}

std::vector<std::optional<Bounds>> CalculateJointBounds(const GeometryData& data, std::size_t jointCount) {
    if (jointCount > Mesh::kMaxJoints) throw Error("{0} joints are more than {1}", jointCount, Mesh::kMaxJoints);
    std::vector<std::optional<Bounds>> jointBounds(jointCount);
    for (std::size_t vertex = 0; vertex < data.skin.size(); ++vertex) {
        const auto& [joints, weights] = data.skin[vertex];
        const Vector3 position = data.vertices[vertex].position;
        for (std::size_t i = 0; i < joints.size(); ++i) {
            // Tested before the weight, so even a joint with weight 0 needs a bind pose.
            if (joints[i] >= jointCount) throw Error("joint {0} has no bind pose", static_cast<int>(joints[i]));
            if (weights[i] == 0) continue;
            std::optional<Bounds>& bounds = jointBounds[joints[i]];
            // The box starts at the joint's first vertex; starting at the origin would make it too
            // large.
            if (!bounds) bounds = Bounds(position, {});
            bounds->Encapsulate(position);
        }
    }
    return jointBounds;
}

}  // namespace

Ref<Mesh> Mesh::Create(GeometryData data, std::vector<IndexRange> submeshes, std::vector<Matrix4x4> bindPoses) {
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    try {
        mesh->Assign(std::move(data), std::move(submeshes), std::move(bindPoses));
    } catch (const Error&) {
        // The asset exists before its data is checked, so a refusal destroys it before the error
        // goes on.
        DestroyImmediate(mesh);
        throw;
    }
    return mesh;
}

void Mesh::SetData(GeometryData data, std::vector<IndexRange> submeshes, std::vector<Matrix4x4> bindPoses) {
    Assign(std::move(data), std::move(submeshes), std::move(bindPoses));
    DrawSource::ForgetKeptBoxes();  // of the renderers that draw this mesh among them
}

void Mesh::Assign(GeometryData data, std::vector<IndexRange> submeshes, std::vector<Matrix4x4> bindPoses) {
    data.Validate();
    CheckSubmeshes(submeshes, data.AllIndices().count);
    m_JointBounds = CalculateJointBounds(data, bindPoses.size());
    m_Submeshes = submeshes.empty() ? std::vector{data.AllIndices()} : std::move(submeshes);
    m_BindPoses = std::move(bindPoses);
    m_Bounds = data.CalculateBounds();
    // The data moves last, since the lines above still read it. Edit also marks the geometry for
    // upload.
    m_Geometry.Edit() = std::move(data);
}

}  // namespace engine
