/*
 * Rewrites anchors and offsets so that elements scale with their parent, working on one axis at a
 * time and leaving the other as it was.
 */
#include "core/ui/adaptation/ui_layout_tool.h"

#include "platform/ui/rect/rect_utility.h"

namespace {

Vector2 With(Vector2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Rect UILayoutTool::CalculateRelativeRect(const RectTransform& parent, const Ref<RectTransform>& child) {
    return child ? engine::RectUtility::RectIn(parent, *child) : Rect();
}

void UILayoutTool::SetAxisRatioFitting(int axis, RectTransform& widget, const RectTransform& parent) {
    // Measured before the anchors change, since the new anchors come from where the widget lies
    // now.
    const Rect own = CalculateRelativeRect(parent, widget);
    const float start = parent.GetRect().Min()[axis];
    const float length = parent.GetRect().Size()[axis];
    if (length == 0) return;
    // Turns edges into fractions of the parent: for a parent from -200 to 200, a widget from -100
    // to 100 gets anchors 0.25 and 0.75.
    widget.SetAnchors(With(widget.GetAnchorMin(), axis, (own.Min()[axis] - start) / length),
                      With(widget.GetAnchorMax(), axis, (own.Max()[axis] - start) / length));
    // Zero offsets put the edges right on the new anchors, so the widget keeps its place and from
    // then on scales with the parent.
    widget.SetOffsets(With(widget.GetOffsetMin(), axis, 0), With(widget.GetOffsetMax(), axis, 0));
}

void UILayoutTool::SetRelativeRatioLayout(RectTransform& widget) {
    const RectTransform* parent = widget.GetParentRect();
    if (!parent) return;
    // A parent with no length on one axis still lets the other axis be fitted.
    SetAxisRatioFitting(0, widget, *parent);
    SetAxisRatioFitting(1, widget, *parent);
}

void UILayoutTool::FullFillRectParent(const Ref<RectTransform>& trans) {
    if (trans && trans->GetParent()) trans->FillParent();
}
