/*
 * Registers a component for culling while it is enabled and turns it into queue entries when a
 * camera sees it. CollectDraws fills in the shared part of the call, the subclass's Draw adds the
 * geometry, and Submit queues an entry for each material. Materials stay shared until GetMaterial
 * or GetMaterials swaps in copies, which m_OwnMaterials records so that OnDestroy can destroy
 * them.
 */
#include "platform/render/renderers/renderer.h"

#include "platform/render/pipeline/draw_queue.h"
#include "platform/render/renderers/sorting_layers.h"
#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<Renderer> kRendererType("Renderer");

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("materials", &Renderer::m_Materials)
        .Add("sortingLayer", &Renderer::m_SortingLayer)
        .Add("sortingOrder", &Renderer::m_SortingOrder);
}

Ref<Material> Renderer::GetSharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // Calling front() on an empty vector is undefined, so a slot is made first.
    if (m_Materials.empty()) m_Materials.emplace_back();
    m_Materials.front() = material;
}

Ref<Material> Renderer::GetMaterial() {
    SetSharedMaterial(Own(GetSharedMaterial()));
    return m_Materials.front();
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
    for (Ref<Material>& material : m_Materials) material = Own(material);
    return m_Materials;
}

// Returns a material that is already this renderer's copy unchanged, so asking repeatedly makes
// one copy only. An empty slot gets a copy of the default material, which keeps edits away from
// the shared default.
Ref<Material> Renderer::Own(Ref<Material> material) {
    if (!material) material = Material::Default(DefaultShader());
    if (std::ranges::find(m_OwnMaterials, material) != m_OwnMaterials.end()) return material;
    const Ref<Material> copy = material->Copy();
    copy->SetName(material->GetName() + " (Instance)");
    m_OwnMaterials.push_back(copy);
    return copy;
}

std::string Renderer::GetSortingLayerName() const {
    return SortingLayers::NameOf(SortingLayers::ValueOf(m_SortingLayer));
}

void Renderer::OnEnabled() {
    SetDrawing(true, KeepsBounds() ? Culling::kKeptBox : Culling::kFrameBox);
}

void Renderer::OnDisabled() {
    SetDrawing(false);
}

void Renderer::OnDestroy() {
    // The renderer lets go of its own references first, here and in the exchange below, so that
    // IsReferenced tells only of other holders.
    m_Materials.clear();
    for (Ref<Material>& own : m_OwnMaterials) {
        Material* material = std::exchange(own, nullptr).Get();
        if (material && !material->IsReferenced()) DestroyImmediate(material);
    }
}

// Only a camera that sees the box asks: the layer is checked for those alone.
void Renderer::CollectDraws(DrawQueue& queue) {
    if (!queue.SeesLayer(gameObject().GetLayer())) return;
    Draw(queue, {.localToWorld = transform().LocalToWorldMatrix(),
                 .properties = &m_Properties,
                 .layer = gameObject().GetLayer(),
                 .worldBounds = GetBox()});
}

void Renderer::Submit(DrawQueue& queue, DrawCall call, std::span<const IndexRange> submeshes) const {
    // Also keeps submeshes.size() - 1 below from wrapping around.
    if (submeshes.empty()) return;
    DrawOrder order{.sortingLayer = SortingLayers::ValueOf(m_SortingLayer),
                    .sortingOrder = m_SortingOrder,
                    .position = call.worldBounds.center};
    // Runs at least once, so a renderer without materials still draws its first submesh. With 2
    // submeshes, 3 materials draw submeshes 0, 1 and 1, while 1 material draws submesh 0 alone.
    for (std::size_t i = 0; i < std::max<std::size_t>(m_Materials.size(), 1); ++i) {
        const bool isGiven = i < m_Materials.size() && m_Materials[i];
        call.material = isGiven ? m_Materials[i].Get() : Material::Default(DefaultShader()).Get();
        call.range = submeshes[std::min(i, submeshes.size() - 1)];
        order.renderQueue = call.material->GetRenderQueue();
        queue.Add(call, order);
    }
}

void Renderer::Submit(DrawQueue& queue, DrawCall call, const Geometry& geometry) const {
    call.geometry = &geometry;
    // The temporary array lives until this call returns, and each queued call copies its range
    // from it.
    Submit(queue, call, std::array{geometry.Data().AllIndices()});
}

}  // namespace engine
