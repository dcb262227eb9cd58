#pragma once

#include "world/scenes/town/environment/area_effect_config.h"

/// Carries the effects of the trigger area that it sits on.
class AreaEffectConfigObj : public Component {
public:
    static void Describe(Fields<AreaEffectConfigObj>& fields);

    std::vector<AreaEffectConfigPtr> m_Configs;

private:
    void OnCreate() override;
    void OnFrame() override;
};
