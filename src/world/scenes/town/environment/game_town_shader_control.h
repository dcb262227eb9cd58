#pragma once

#include "world/scenes/town/environment/hologram.h"

/// Lets scripts lay the town's hologram over a statue, and take it off again.
class GameTownShaderControl : public Component {
public:
    static void Describe(Fields<GameTownShaderControl>& fields);
    static Ref<GameTownShaderControl> GetInst() { return m_instance; }

    void AddHologramMaterial(const Ref<GameObject>& statueObj) const { Hologram::Add(statueObj, hologramMat); }
    void RemoveHologramMaterial(const Ref<GameObject>& statueObj) const;

private:
    void OnCreate() override { m_instance = this; }

    static Ref<GameTownShaderControl> m_instance;
    static const engine::ClassState kClassState;

    Ref<engine::Material> hologramMat;
};
