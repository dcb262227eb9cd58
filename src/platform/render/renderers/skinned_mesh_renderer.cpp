#include "platform/render/renderers/skinned_mesh_renderer.h"

#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<SkinnedMeshRenderer> kSkinnedMeshRendererType("SkinnedMeshRenderer");

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Include<Renderer>().Add("mesh", &SkinnedMeshRenderer::m_Mesh).Add("bones", &SkinnedMeshRenderer::m_Bones);
}

// A bone's world matrix is worked out here from its parent's, where the parent is a bone too, and is not stored in
// its transform: a bone that nothing else reads is then never brought up to date, and so the next pose that moves it
// has nothing below it to mark as stale. The figures are the same as the transform's own.
const std::vector<Matrix4x4>& SkinnedMeshRenderer::ComputeJointMatrices() const {
    const std::span<const Matrix4x4> bindPoses = m_Mesh ? m_Mesh->GetBindPoses() : std::span<const Matrix4x4>();
    static std::vector<Matrix4x4> worlds;  // of the bones, as this pass goes; nothing else poses on the way
    worlds.resize(bindPoses.size());
    m_Joints.resize(bindPoses.size());
    m_ParentJoints.resize(bindPoses.size(), kNoJoint);
    for (std::size_t joint = 0; joint < bindPoses.size(); ++joint) {
        // Bones lie apart in memory; those a few joints ahead are fetched while this one is worked out.
        PrefetchPosesAhead(
            joint, m_Bones.size(), [&](std::size_t ahead) -> auto& { return m_Bones[ahead]; });
        const Transform* bone = joint < m_Bones.size() ? m_Bones[joint].Get() : nullptr;
        if (!bone) {
            m_Joints[joint] = worlds[joint] = transform().LocalToWorldMatrix();
            continue;
        }
        int parent = m_ParentJoints[joint];
        if (parent == kNoJoint || m_Bones[parent].Get() != bone->Parent()) parent = FindParentJoint(*bone, joint);
        worlds[joint] = parent == kNoJoint
                            ? bone->LocalToWorldMatrix()
                            : worlds[parent] * Matrix4x4::TRS(bone->GetLocalPosition(), bone->GetLocalRotation(),
                                                              bone->GetLocalScale());
        m_Joints[joint] = worlds[joint] * bindPoses[joint];
    }
    return m_Joints;
}

int SkinnedMeshRenderer::FindParentJoint(const Transform& bone, std::size_t joint) const {
    // The bones come before the bones below them, in most skeletons.
    const Transform* parent = bone.Parent();
    int& found = m_ParentJoints[joint] = kNoJoint;
    for (std::size_t above = 0; above < joint && parent; ++above) {
        if (m_Bones[above].Get() == parent) return found = static_cast<int>(above);
    }
    return found;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    const std::vector<Matrix4x4>& joints = ComputeJointMatrices();
    std::optional<Bounds> posed;
    for (std::size_t joint = 0; joint < joints.size(); ++joint) {
        const std::optional<Bounds>& atRest = m_Mesh->GetJointBounds()[joint];
        if (!atRest) continue;
        const Bounds moved = atRest->Transformed(joints[joint]);
        if (!posed) posed = moved;
        posed->Encapsulate(moved);
    }
    if (posed) return *posed;
    return (m_Mesh ? m_Mesh->GetBounds() : Bounds()).Transformed(transform().LocalToWorldMatrix());
}

void SkinnedMeshRenderer::Draw(DrawQueue& queue, DrawCall call) {
    if (!m_Mesh) return;
    call.geometry = &m_Mesh->GetGeometry();
    if (!m_Mesh->GetData().skin.empty()) call.joints = m_Joints;  // culling has just posed them
    Submit(queue, call, m_Mesh->GetSubmeshes());
}

}  // namespace engine
