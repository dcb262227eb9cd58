#pragma once

#include "platform/render/meshes/mesh.h"
#include "platform/render/renderers/renderer.h"

namespace engine {

/// Draws a mesh whose vertices follow bones. The bones alone place it; where one is missing, its vertices rest at
/// the renderer's own object.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    Ref<Mesh> GetMesh() const { return m_Mesh; }
    void SetMesh(Ref<Mesh> mesh) { m_Mesh = mesh; }
    /// One for each of the mesh's bind poses.
    const std::vector<Ref<Transform>>& GetBones() const { return m_Bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_Bones = std::move(bones); }

    /// For each joint, from the mesh at rest to the world, as the bones stand now.
    const std::vector<Matrix4x4>& ComputeJointMatrices() const;
    /// Follows the pose.
    Bounds GetBounds() const override;

private:
    static constexpr int kNoJoint = -1;

    void Draw(DrawQueue& queue, DrawCall call) override;
    /// The joint of the bone's parent, among those before it, which is kept for the next time.
    int FindParentJoint(const Transform& bone, std::size_t joint) const;

    Ref<Mesh> m_Mesh;
    std::vector<Ref<Transform>> m_Bones;
    mutable std::vector<Matrix4x4> m_Joints;
    mutable std::vector<int> m_ParentJoints;  // as last found
};

}  // namespace engine
