#pragma once

#include "platform/scene/common.h"

/// Shows its object `delayTime` seconds late, each time somebody activates it.
class Delay : public Component {
public:
    static void Describe(Fields<Delay>& fields) { fields.Add("delayTime", &Delay::delayTime); }

    void Restart();

private:
    void OnEnabled() override;
    void DelayFunc();

    float delayTime = 1;
    bool m_bIsActiveBySelf = false;
};
