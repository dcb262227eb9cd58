#pragma once

#include "platform/scene/common.h"

/// Holds the ambient light at one colour, whatever else sets it.
class EnvLightingUpdater : public Component {
public:
    static void Describe(Fields<EnvLightingUpdater>& fields);

    Color AmbientColor;
    bool ResetWhenDisable = false;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    Color m_OldColor;
};
