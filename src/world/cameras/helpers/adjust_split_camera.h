#pragma once

#include "platform/scene/common.h"
#include "world/cameras/module/screen_fit.h"

/// Fits its object's camera to the screen once: a narrower screen widens the view, a wider one narrows the viewport.
class AdjustSplitCamera : public Component {
public:
    static void Describe(Fields<AdjustSplitCamera>& fields);

    float DefaultWidth = ScreenFit::kDesignWidth;
    float DefaultHeight = ScreenFit::kDesignHeight;

private:
    void OnCreate() override;

    bool isAdjust = false;  // copied, so that a copy is not fitted twice
};
