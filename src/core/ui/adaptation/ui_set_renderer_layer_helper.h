#pragma once

#include "platform/render/renderers/renderer.h"
#include "platform/scene/common.h"

/// Sorts the renderer on its object among the panels.
class UISetRendererLayerHelper : public Component {
public:
    static void Describe(Fields<UISetRendererLayerHelper>& fields);

    Ref<engine::Renderer> Render();
    void SetRenderer(const std::string& layerName, int sortingOrder);

    std::string sortLayer = "TopLayer";
    int order = 4;
    bool isAutoSetting = true;  // applies the two above at the start

private:
    void OnFirstFrame() override;

    Ref<engine::Renderer> render;
};
