/*
 * Names the effects of an area when it is created, and updates them on each frame.
 */
#include "world/scenes/town/environment/area_effect_config_obj.h"

namespace {

const RegisterComponent<AreaEffectConfigObj> kAreaEffectConfigObjType("AreaEffectConfigObj");

}  // namespace

void AreaEffectConfigObj::Describe(Fields<AreaEffectConfigObj>& fields) {
    fields.Add("m_Configs", &AreaEffectConfigObj::m_Configs);
}

void AreaEffectConfigObj::OnCreate() {
    // Goes first, as the loops dereference each entry. It also closes gaps: a, null, b on
    // "Fountain" become Fountain_0 and Fountain_1.
    std::erase(m_Configs, nullptr);
    for (size_t i = 0; i < m_Configs.size(); ++i) m_Configs[i]->m_Name = engine::Format("{0}_{1}", GetName(), i);
}

void AreaEffectConfigObj::OnFrame() {
    for (const AreaEffectConfigPtr& config : m_Configs) config->Update();
}
