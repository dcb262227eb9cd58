/*
 * Blends a material property from a start to an end value over the change time, one write a step.
 * Both value kinds are kept as vectors and share one blend; only the final write tells them apart.
 * The change time is independent of the hold time, so a limited hold that is shorter leaves the
 * property partway.
 */
#include "core/timers/material_timer.h"

#include "platform/render/renderers/renderer.h"

namespace GameBase {

MaterialTimer::MaterialTimer(float _fTriggerTime, float _fHoldTime, float _fChangeTime, Ref<GameObject> _kObject,
                             std::string _sPropertyName, float _fStartValue, float _fEndValue)
    : MaterialTimer(_fTriggerTime, _fHoldTime, _fChangeTime, std::move(_kObject), std::move(_sPropertyName),
                    Vector4(_fStartValue, 0, 0, 0), Vector4(_fEndValue, 0, 0, 0)) {
    m_bFloat = true;
}

MaterialTimer::MaterialTimer(float _fTriggerTime, float _fHoldTime, float _fChangeTime, Ref<GameObject> _kObject,
                             std::string _sPropertyName, Vector4 _kStartValue, Vector4 _kEndValue)
    : Timer(_fTriggerTime, _fHoldTime),
      m_fChangeTime(_fChangeTime),
      m_kObject(std::move(_kObject)),
      m_sPropertyName(std::move(_sPropertyName)),
      m_kStartValue(_kStartValue),
      m_kEndValue(_kEndValue) {}

// Writes before adding the time, so the first step shows the start value: a change time of 2 in
// steps of 0.5 gives ratios 0, 0.25, 0.5, 0.75 and 1. A change time of 0 or less goes straight to
// the end value.
void MaterialTimer::OnUpdate(float _fDeltaTime) {
    Write(m_fChangeTime > 0 ? Mathf::Clamp01(m_fCurChangeTime / m_fChangeTime) : 1);
    m_fCurChangeTime += _fDeltaTime;
}

// Looks the material up anew at each write. While the object, renderer or material is missing, the
// write is skipped but the time still runs on.
void MaterialTimer::Write(float ratio) const {
    const auto renderer = m_kObject ? m_kObject->GetComponent<engine::Renderer>() : nullptr;
    const auto material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    const Vector4 value = m_kStartValue + (m_kEndValue - m_kStartValue) * ratio;
    m_bFloat ? material->SetFloat(m_sPropertyName, value.x) : material->SetVector(m_sPropertyName, value);
}

}  // namespace GameBase
