/*
 * Turns the sizes that a subclass measures for its children into the group's own request, and
 * works out where blocks of children start inside the padding. Axis 0 has to be measured first,
 * because that step collects the child list that axis 1 and the placing reuse.
 */
#include "platform/ui/layout/layout_group.h"

namespace engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::m_Padding).Add("childAlignment", &LayoutGroup::m_ChildAlignment);
}

void LayoutGroup::MeasureLayout(int axis) {
    if (axis == 0) m_RectChildren = Layout::GetPlacedChildren(rectTransform());
    const Sizes sizes = MeasureChildren(axis);
    const float padding = m_Padding.Total()[axis];
    m_TotalMinSize[axis] = sizes.min + padding;
    m_TotalPreferredSize[axis] = sizes.preferred + padding;
    // A flexible size is a weight and not a length, so padding does not enter into it.
    m_TotalFlexibleSize[axis] = sizes.flexible;
}

float LayoutGroup::GetInnerSize(int axis) const {
    return rectTransform().GetRect().Size()[axis] - m_Padding.Total()[axis];
}

float LayoutGroup::GetAlignment(int axis) const {
    const Vector2 pivot = PivotOf(m_ChildAlignment);
    // Pivots count y upwards while offsets here run down from the top, so a pivot y of 1 becomes
    // 0.
    return axis == 0 ? pivot.x : 1 - pivot.y;
}

float LayoutGroup::GetStartOffset(int axis, float blockSize) const {
    const float padding = axis == 0 ? m_Padding.left : m_Padding.top;
    // With padding 10, inner size 200, block 80 and alignment 0.5 this is 10 + 120 * 0.5 = 70. A
    // block larger than the room gives a negative difference and sticks out.
    return padding + (GetInnerSize(axis) - blockSize) * GetAlignment(axis);
}

void LayoutGroup::PlaceChild(const Ref<RectTransform>& child, int axis, float offset, float size) {
    if (child) child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, offset, size);
}

}  // namespace engine
