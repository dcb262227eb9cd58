#include "core/ui/adaptation/ui_set_renderer_layer_helper.h"

namespace {

const RegisterComponent<UISetRendererLayerHelper> kLayerHelperType("UISetRendererLayerHelper");

}  // namespace

void UISetRendererLayerHelper::Describe(Fields<UISetRendererLayerHelper>& fields) {
    fields.Add("sortLayer", &UISetRendererLayerHelper::sortLayer)
        .Add("order", &UISetRendererLayerHelper::order)
        .Add("isAutoSetting", &UISetRendererLayerHelper::isAutoSetting);
}

void UISetRendererLayerHelper::OnFirstFrame() {
    if (isAutoSetting) SetRenderer(sortLayer, order);
}

Ref<engine::Renderer> UISetRendererLayerHelper::Render() {
    if (!render) render = GetComponent<engine::Renderer>();
    return render;
}

void UISetRendererLayerHelper::SetRenderer(const std::string& layerName, int sortingOrder) {
    if (!Render()) return;
    render->SetSortingLayerName(layerName);
    render->SetSortingOrder(sortingOrder);
}
