#pragma once

#include "platform/render/cameras/lens.h"
#include "platform/render/materials/material.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace engine {

/// Draws the opaque objects in its frustum once more with its material, whose shader finds the place on the projected
/// picture through `u_WorldToProjector`.
class Projector : public Component, public Lens {
public:
    static void Describe(Fields<Projector>& fields);

    Matrix4x4 GetWorldToClipMatrix() const;

    float aspectRatio = 1;
    Ref<Material> material;
    LayerMask ignoreLayers;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
