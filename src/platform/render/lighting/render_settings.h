#pragma once

#include "platform/base/single.h"
#include "platform/render/materials/material.h"
#include "platform/scene/component.h"

namespace engine {

/// The light and the air of the whole world. Those in force are `Single<RenderSettings>()`.
struct RenderSettings {
    Color ambientLight = {0.4F, 0.4F, 0.4F};
    Ref<Material> skybox;
    bool fog = false;
    Color fogColor = Color::Gray();
    float fogStartDistance = 20;
    float fogEndDistance = 100;
    /// Baked light, in place of all other light for the meshes that name one. Middle grey is full light.
    std::vector<Ref<Texture>> lightmaps;

    /// Tints the ambient light from above and from below by the sky's "_SkyColor" and "_GroundColor".
    void UpdateEnvironment();

    Color skyTint = Color::White();
    Color groundTint = Color::White();
};

/// How a scene brings its render settings: those of the one enabled last are put in force.
class SceneLighting : public Component, public RenderSettings {
public:
    static void Describe(Fields<SceneLighting>& fields);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    static void ApplyLatest();
};

}  // namespace engine
