#pragma once

#include "platform/scene/common.h"

/// Gives its element a standard aspect ratio each time it is enabled, keeping its width or its height.
class RectFixedScale : public Component {
public:
    static void Describe(Fields<RectFixedScale>& fields);

    Vector2 StandSize;
    bool BaseOnWidth = true;

private:
    void OnEnabled() override;
};
