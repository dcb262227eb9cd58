/*
 * Submits a rigid mesh for drawing and keeps its world bounds between queries. A new mesh, changed
 * fields or a moved transform mark the culling box stale, and GetBounds then works out the world
 * box again only where its inputs may have changed.
 */
#include "platform/render/renderers/mesh_renderer.h"

#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<MeshRenderer> kMeshRendererType("MeshRenderer");

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Include<Renderer>()
        .Add("mesh", &MeshRenderer::m_Mesh)
        .Add("primitive", &MeshRenderer::m_Primitive)
        .Add("lightmapIndex", &MeshRenderer::lightmapIndex)
        .Add("lightmapScaleOffset", &MeshRenderer::lightmapScaleOffset);
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    m_Mesh = mesh;
    MarkBoxStale();
}

void MeshRenderer::OnFieldsChanged() {
    // The exchange also clears the request, so a later change of fields does not put the built-in
    // mesh over one set since.
    if (m_Primitive) m_Mesh = PrimitiveMesh(*std::exchange(m_Primitive, std::nullopt));
    MarkBoxStale();
}

void MeshRenderer::OnCreate() {
    WatchTransform();
}

void MeshRenderer::OnTransformChanged() {
    m_HasMoved = true;
    MarkBoxStale();
}

Bounds MeshRenderer::GetBounds() const {
    const Mesh* mesh = m_Mesh.Get();
    const Bounds meshBounds = mesh ? mesh->GetBounds() : Bounds();
    // Comparing the bounds by value notices a replaced mesh without a flag in SetMesh.
    if (m_HasMoved || meshBounds != m_MeshBounds) {
        m_MeshBounds = meshBounds;
        m_WorldBounds = meshBounds.Transformed(transform().LocalToWorldMatrix());
        m_HasMoved = !IsActiveAndEnabled();  // only then is it sure that moves are being reported
    }
    return m_WorldBounds;
}

void MeshRenderer::Draw(DrawQueue& queue, DrawCall call) {
    if (!m_Mesh) return;
    call.geometry = &m_Mesh->GetGeometry();
    call.lightmapIndex = lightmapIndex;
    call.lightmapScaleOffset = lightmapScaleOffset;
    Submit(queue, call, m_Mesh->GetSubmeshes());
}

}  // namespace engine
