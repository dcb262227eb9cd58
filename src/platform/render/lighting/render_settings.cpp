/*
 * Keeps the shared RenderSettings equal to those of the last entry in the list of enabled
 * SceneLighting components, or to the defaults when there is none. Enabling and disabling change
 * the list first and then call ApplyLatest, which also works out the sky tints.
 */
#include "platform/render/lighting/render_settings.h"

#include "platform/render/pipeline/enabled_list.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<SceneLighting> kSceneLightingType("SceneLighting");

constexpr float kTintStrength = 0.4F;

/// A middle grey leaves the ambient light as it is.
Color TintFrom(const Ref<Material>& sky, std::string_view colorName) {
    if (!sky || !sky->HasProperty(colorName)) return Color::White();
    // Doubling turns a grey of 0.5 into white, which leaves the result white. A channel of 0.25
    // doubles to 0.5 and gives 1 + (0.5 - 1) * 0.4 = 0.8.
    return Color::Lerp(Color::White(), sky->GetColor(colorName) * 2, kTintStrength);
}

}  // namespace

void RenderSettings::UpdateEnvironment() {
    skyTint = TintFrom(skybox, "_SkyColor");
    groundTint = TintFrom(skybox, "_GroundColor");
}

void SceneLighting::Describe(Fields<SceneLighting>& fields) {
    fields.Add("ambientLight", &SceneLighting::ambientLight)
        .Add("skybox", &SceneLighting::skybox)
        .Add("fog", &SceneLighting::fog)
        .Add("fogColor", &SceneLighting::fogColor)
        .Add("fogStartDistance", &SceneLighting::fogStartDistance)
        .Add("fogEndDistance", &SceneLighting::fogEndDistance)
        .Add("lightmaps", &SceneLighting::lightmaps);
}

void SceneLighting::OnEnabled() {
    EnabledList<SceneLighting>::Join(this);
    ApplyLatest();
}

void SceneLighting::OnDisabled() {
    const std::vector<SceneLighting*>& enabled = EnabledList<SceneLighting>::All();
    // Has to be asked before Leave changes the list. When another component is in force, the
    // shared settings are not written again.
    const bool wasInForce = !enabled.empty() && enabled.back() == this;
    EnabledList<SceneLighting>::Leave(this);
    if (wasInForce) ApplyLatest();
}

void SceneLighting::ApplyLatest() {
    const std::vector<SceneLighting*>& enabled = EnabledList<SceneLighting>::All();
    RenderSettings& inForce = Single<RenderSettings>();
    // Copies just the RenderSettings part, so later changes to the component do not reach the
    // shared settings by themselves.
    inForce = enabled.empty() ? RenderSettings() : *enabled.back();
    inForce.UpdateEnvironment();
}

}  // namespace engine
