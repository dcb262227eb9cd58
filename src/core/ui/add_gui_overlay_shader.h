#pragma once

#include "platform/scene/common.h"

namespace engine {
class Material;
}

/// At its first frame, makes the texts and images below it draw over everything else.
class AddGUIOverlayShader : public Component {
public:
    static void Describe(Fields<AddGUIOverlayShader>& fields);

    /// None, after logging, when the material is missing.
    static Ref<engine::Material> GetMatOverlay();

    bool NoChangeGray = false;  // spares what has been grayed

private:
    void OnCreate() override { GetMatOverlay(); }
    void OnFirstFrame() override;

    template <class GraphicType>
    void OverlayAll(const Ref<engine::Material>& overlay) const;
};
