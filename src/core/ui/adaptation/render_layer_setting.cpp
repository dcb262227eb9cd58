/*
 * Applies one sorting layer and order to a group of mesh renderers.
 */
#include "core/ui/adaptation/render_layer_setting.h"

#include "platform/render/renderers/mesh_renderer.h"

namespace {

const RegisterComponent<RenderLayerSetting> kRenderLayerSettingType("RenderLayerSetting");

}  // namespace

void RenderLayerSetting::Describe(Fields<RenderLayerSetting>& fields) {
    fields.Add("SortingLayer", &RenderLayerSetting::SortingLayer)
        .Add("OrderInLayer", &RenderLayerSetting::OrderInLayer);
}

// Reads both fields just once, so they must be set before creation. Renderers that are added or
// activated later keep their own sorting.
void RenderLayerSetting::OnCreate() {
    for (const auto& renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        renderer->SetSortingLayerName(SortingLayer);
        renderer->SetSortingOrder(OrderInLayer);
    }
}
