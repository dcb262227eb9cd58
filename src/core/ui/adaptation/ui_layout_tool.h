#pragma once

#include "platform/scene/common.h"
#include "platform/ui/rect/rect_transform.h"

/// Turns an element's placement into anchors, so that it keeps its share of its parent at any size.
class UILayoutTool {
public:
    using RectTransform = engine::RectTransform;

    /// The box around the child in the parent's space; all zeros for no child.
    static Rect CalculateRelativeRect(const RectTransform& parent, const Ref<RectTransform>& child);
    /// Axis 0 is horizontal and 1 vertical.
    static void SetAxisRatioFitting(int axis, RectTransform& widget, const RectTransform& parent);
    static void SetRelativeRatioLayout(RectTransform& widget);
    static void FullFillRectParent(const Ref<RectTransform>& trans);
};
