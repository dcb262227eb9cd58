/*
 * Drives an effect's animator through two bool parameters, one set by StartEffect and the other by
 * StopEffect, which Update has to clear afterwards.
 */
#include "world/scenes/town/environment/area_effect_config.h"

void AreaEffectConfig::Describe(Fields<AreaEffectConfig>& fields) {
    fields.Add("m_Name", &AreaEffectConfig::m_Name)
        .Add("m_EffectAnimator", &AreaEffectConfig::m_EffectAnimator)
        .Add("m_StartDelayTime", &AreaEffectConfig::m_StartDelayTime)
        .Add("m_StartParam", &AreaEffectConfig::m_StartParam)
        .Add("m_StopDelayTime", &AreaEffectConfig::m_StopDelayTime)
        .Add("m_StopParam", &AreaEffectConfig::m_StopParam);
}

void AreaEffectConfig::Set(const std::string& parameter, bool value) const {
    if (m_EffectAnimator && !parameter.empty()) m_EffectAnimator->SetBool(parameter, value);
}

void AreaEffectConfig::StartEffect() const {
    Set(m_StartParam, true);
}

void AreaEffectConfig::StopEffect() const {
    // Left true, the start parameter could take the animator out of "Default" again right after
    // the stop.
    Set(m_StartParam, false);
    Set(m_StopParam, true);
}

void AreaEffectConfig::Update() const {
    if (!m_EffectAnimator || !m_EffectAnimator->GetBool(m_StopParam)) return;
    // Not cleared earlier, as the flag has to last until the animator has made its way back.
    if (m_EffectAnimator->GetCurrentStateInfo().IsName("Default")) Set(m_StopParam, false);
}
