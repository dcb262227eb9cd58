/*
 * Saves the ambient light when enabled, overwrites it on each frame and, if asked to, puts the
 * saved colour back when disabled.
 */
#include "world/scenes/town/environment/env_lighting_updater.h"

#include "platform/render/lighting/render_settings.h"

using engine::RenderSettings;

namespace {

const RegisterComponent<EnvLightingUpdater> kEnvLightingUpdaterType("EnvLightingUpdater");

}  // namespace

void EnvLightingUpdater::Describe(Fields<EnvLightingUpdater>& fields) {
    fields.Add("AmbientColor", &EnvLightingUpdater::AmbientColor)
        .Add("ResetWhenDisable", &EnvLightingUpdater::ResetWhenDisable);
}

void EnvLightingUpdater::OnEnabled() {
    m_OldColor = Single<RenderSettings>().ambientLight;
}

void EnvLightingUpdater::OnFrame() {
    Single<RenderSettings>().ambientLight = AmbientColor;
}

void EnvLightingUpdater::OnDisabled() {
    // The colour is the one from the last enabling, so changes that others made since then are
    // lost.
    if (ResetWhenDisable) Single<RenderSettings>().ambientLight = m_OldColor;
}
