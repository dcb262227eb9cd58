#pragma once

#include "platform/render/renderers/renderer.h"
#include "platform/scene/common.h"

/// Gives a renderer one of a prepared list of materials.
class MaterialHolder : public Component {
public:
    static void Describe(Fields<MaterialHolder>& fields);

    /// An index outside the list changes nothing.
    void SetRenderMat(int index);

    Ref<engine::Renderer> Render;
    std::vector<Ref<engine::Material>> Mats;
};
