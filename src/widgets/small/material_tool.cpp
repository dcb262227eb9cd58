/*
 * Appends a material to the shared materials of the skinned meshes below a model, or erases it
 * from them. Each change is made on a copy of the renderer's list and takes effect when the list
 * is set again.
 */
#include "widgets/small/material_tool.h"

#include "platform/assets/resources.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"

using namespace engine;

Ref<Material> MaterialTool::LoadFromResource(const std::string& name) {
    return Resources::Load<Material>("Material/" + name);
}

void MaterialTool::AddMaterial(const Ref<GameObject>& model, const Ref<Material>& material,
                               std::optional<ObjectKind> filterType) {
    if (!model || !material) return;
    for (const auto& renderer : model->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        // This ends the whole walk; renderers handled earlier keep the new material.
        if (filterType && renderer->gameObject().FindComponent(*filterType)) return;
        std::vector<Ref<Material>> materials = renderer->GetSharedMaterials();
        if (materials.empty()) continue;
        materials.push_back(material);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MaterialTool::RemoveMaterial(const Ref<GameObject>& model, const Ref<Material>& material) {
    if (!model || !material) return;
    for (const auto& renderer : model->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        std::vector<Ref<Material>> materials = renderer->GetSharedMaterials();
        // Renderers that did not have the material are not written to.
        if (std::erase(materials, material) > 0) renderer->SetSharedMaterials(std::move(materials));
    }
}
