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

const std::vector<Matrix4x4>& SkinnedMeshRenderer::ComputeJointMatrices() const {
    const std::span<const Matrix4x4> bindPoses = m_Mesh ? m_Mesh->GetBindPoses() : std::span<const Matrix4x4>();
    m_Joints.resize(bindPoses.size());
    for (std::size_t joint = 0; joint < bindPoses.size(); ++joint) {
        const Transform* bone = joint < m_Bones.size() ? m_Bones[joint].Get() : nullptr;
        m_Joints[joint] = bone ? bone->LocalToWorldMatrix() * bindPoses[joint] : transform().LocalToWorldMatrix();
    }
    return m_Joints;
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
