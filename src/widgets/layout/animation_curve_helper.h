#pragma once

#include "platform/scene/common.h"

/// Bends a column of children along a curve: the nearer one is to a middle line, the further it stands out.
class AnimationCurveHelper : public Component {
public:
    static void Describe(Fields<AnimationCurveHelper>& fields);

    /// Stacks the active children around the height of `midObj`, and bends them from then on, until disabled.
    void SetAnimationCurveData(const GameObject& midObj);
    void OpenDebugMode(bool setting) { DebugMode = setting; }
    void CustomizedDebug(std::string_view input) const;
    /// Whether the screen is 4:3 or narrower.
    static bool IsIpad();
    /// The offset of a child that is `value` world units from the middle line.
    float GetPositionX(float value) const;

    AnimationCurve positionCurve;  // read from 0, far away, to 0.5, on the line

private:
    void OnFrame() override;
    void OnDisabled() override { isInit = false; }
    void Stack();

    std::vector<Ref<Transform>> GoList;
    std::vector<Vector2> originalGoPos;
    float midPosY = 0;
    bool DebugMode = false;
    bool isInit = false;
    bool isIpad = false;
};
