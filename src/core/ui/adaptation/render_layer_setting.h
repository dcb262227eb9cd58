#pragma once

#include "platform/scene/common.h"

/// Sorts the active mesh renderers on its object and below, once, when it is created.
class RenderLayerSetting : public Component {
public:
    static void Describe(Fields<RenderLayerSetting>& fields);

    std::string SortingLayer = "Defalut";  // like every unknown name, it sorts as "Default"
    int OrderInLayer = 0;

private:
    void OnCreate() override;
};
