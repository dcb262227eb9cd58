#pragma once

#include "core/timers/timer.h"

namespace GameBase {

/// Changes a property of an object's own material from one value to another, in a straight line.
class MaterialTimer : public Timer {
public:
    MaterialTimer(float _fTriggerTime, float _fHoldTime, float _fChangeTime, Ref<GameObject> _kObject,
                  std::string _sPropertyName, float _fStartValue, float _fEndValue);
    MaterialTimer(float _fTriggerTime, float _fHoldTime, float _fChangeTime, Ref<GameObject> _kObject,
                  std::string _sPropertyName, Vector4 _kStartValue, Vector4 _kEndValue);

protected:
    void OnInit() override { Write(0); }
    void OnUpdate(float _fDeltaTime) override;

private:
    void Write(float ratio) const;

    float m_fChangeTime;
    float m_fCurChangeTime = 0;
    Ref<GameObject> m_kObject;
    std::string m_sPropertyName;
    Vector4 m_kStartValue;
    Vector4 m_kEndValue;
    bool m_bFloat = false;  // then only x counts
};

}  // namespace GameBase
