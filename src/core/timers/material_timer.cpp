#include "core/timers/material_timer.h"

#include "platform/render/renderers/renderer.h"

namespace GameBase {

MaterialTimer::MaterialTimer(float triggerTime, float holdTime, float changeTime, Ref<GameObject> object,
                             std::string propertyName, float startValue, float endValue)
    : MaterialTimer(triggerTime, holdTime, changeTime, std::move(object), std::move(propertyName),
                    Vector4(startValue, 0, 0, 0), Vector4(endValue, 0, 0, 0)) {
    m_bFloat = true;
}

MaterialTimer::MaterialTimer(float triggerTime, float holdTime, float changeTime, Ref<GameObject> object,
                             std::string propertyName, Vector4 startValue, Vector4 endValue)
    : Timer(triggerTime, holdTime),
      m_fChangeTime(changeTime),
      m_kObject(std::move(object)),
      m_sPropertyName(std::move(propertyName)),
      m_kStartValue(startValue),
      m_kEndValue(endValue) {}

void MaterialTimer::OnUpdate(float deltaTime) {
    Write(m_fChangeTime > 0 ? Mathf::Clamp01(m_fCurChangeTime / m_fChangeTime) : 1);
    m_fCurChangeTime += deltaTime;
}

void MaterialTimer::Write(float ratio) const {
    const auto renderer = m_kObject ? m_kObject->GetComponent<engine::Renderer>() : nullptr;
    const auto material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    const Vector4 value = m_kStartValue + (m_kEndValue - m_kStartValue) * ratio;
    m_bFloat ? material->SetFloat(m_sPropertyName, value.x) : material->SetVector(m_sPropertyName, value);
}

}  // namespace GameBase
