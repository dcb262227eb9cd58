#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/common.h"

/// An effect that plays while the own player is in an area. Its animator leaves the state "Default" on the start
/// parameter, and goes back on the stop parameter. An empty name means that there is no such parameter.
struct AreaEffectConfig {
    static void Describe(Fields<AreaEffectConfig>& fields);

    void StartEffect() const;
    void StopEffect() const;
    /// Clears the stop parameter once the animator is at rest again.
    void Update() const;

    std::string m_Name;
    Ref<engine::Animator> m_EffectAnimator;
    float m_StartDelayTime = 0;
    std::string m_StartParam = "Start";
    float m_StopDelayTime = 0;
    std::string m_StopParam = "Stop";

private:
    void Set(const std::string& parameter, bool value) const;
};

using AreaEffectConfigPtr = std::shared_ptr<AreaEffectConfig>;
