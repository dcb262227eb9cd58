/*
 * Registers the component and removes the hologram by its material's name, which does nothing
 * while no material is set.
 */
#include "world/scenes/town/environment/game_town_shader_control.h"

Ref<GameTownShaderControl> GameTownShaderControl::m_instance;
// Stays below m_instance, as statics in one file are initialized in order and this one takes it.
const engine::ClassState GameTownShaderControl::kClassState(m_instance);

namespace {

const RegisterComponent<GameTownShaderControl> kGameTownShaderControlType("GameTownShaderControl");

}  // namespace

void GameTownShaderControl::Describe(Fields<GameTownShaderControl>& fields) {
    fields.Add("hologramMat", &GameTownShaderControl::hologramMat);
}

void GameTownShaderControl::RemoveHologramMaterial(const Ref<GameObject>& statueObj) const {
    if (hologramMat) Hologram::Remove(statueObj, hologramMat->GetName());
}
