/*
 * Adds a material to the lists of a statue's body renderers, or takes it off. Both ways go through
 * BodyOf, which yields nothing for a null statue, so they pick renderers by the same rule. Each
 * changes a copy of a renderer's list, which takes effect only when it is set again.
 */
#include "world/scenes/town/environment/hologram.h"

#include "platform/base/strings.h"
#include "platform/render/renderers/renderer.h"

using namespace engine;

namespace {

std::vector<Ref<Renderer>> BodyOf(const Ref<GameObject>& statueObj) {
    if (!statueObj) return {};
    std::vector<Ref<Renderer>> renderers = statueObj->GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) { return !Contains(renderer->GetName(), "Body"); });
    return renderers;
}

}  // namespace

void Hologram::Add(const Ref<GameObject>& statueObj, const Ref<Material>& material) {
    if (!material) return;
    for (const Ref<Renderer>& renderer : BodyOf(statueObj)) {
        std::vector<Ref<Material>> materials = renderer->GetSharedMaterials();
        materials.push_back(material);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Hologram::Remove(const Ref<GameObject>& statueObj, std::string_view materialName) {
    const auto matches = [&](const Ref<Material>& material) { return material && material->GetName() == materialName; };
    for (const Ref<Renderer>& renderer : BodyOf(statueObj)) {
        std::vector<Ref<Material>> materials = renderer->GetSharedMaterials();
        const auto last = std::find_if(materials.rbegin(), materials.rend(), matches);
        if (last == materials.rend()) continue;
        // base() points one past the match: in stone, holo, gold the match is holo and base() is
        // at gold, so one step back erases holo.
        materials.erase(std::prev(last.base()));
        renderer->SetSharedMaterials(std::move(materials));
    }
}
