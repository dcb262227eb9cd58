/*
 * Measures and places children in a row or a column, with the main axis fixed by the constructor.
 * MeasureChildren adds sizes up along that axis and takes the largest across it, and ApplyLayout
 * fits the children into the actual room. Both draw on SizesOf, so the request and the placing
 * follow the same numbers. The child list must already have been collected by measuring axis 0.
 */
#include "platform/ui/layout/linear_layout_group.h"

namespace engine {
namespace {

const RegisterComponent<HorizontalLayoutGroup> kHorizontalLayoutGroupType("HorizontalLayoutGroup");
const RegisterComponent<VerticalLayoutGroup> kVerticalLayoutGroupType("VerticalLayoutGroup");

}  // namespace

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
    fields.Include<LayoutGroup>()
        .Add("spacing", &LinearLayoutGroup::m_Spacing)
        .Add("childControlWidth", &LinearLayoutGroup::m_ControlsWidth)
        .Add("childControlHeight", &LinearLayoutGroup::m_ControlsHeight)
        .Add("childForceExpandWidth", &LinearLayoutGroup::m_ExpandsWidth)
        .Add("childForceExpandHeight", &LinearLayoutGroup::m_ExpandsHeight);
}

LayoutGroup::Sizes LinearLayoutGroup::SizesOf(const Ref<RectTransform>& child, int axis) const {
    if (!child) return {};
    Sizes sizes;
    if (GetChildControl(axis)) {
        sizes = {Layout::GetMinSize(*child, axis), Layout::GetPreferredSize(*child, axis),
                 Layout::GetFlexibleSize(*child, axis)};
    } else {
        // A child that the group does not size has equal minimum and preferred sizes, so its cell
        // never shrinks below it.
        sizes.min = child->GetRect().Size()[axis];
        sizes.preferred = sizes.min;
    }
    if (GetChildForceExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0F);
    return sizes;
}

LayoutGroup::Sizes LinearLayoutGroup::MeasureChildren(int axis) {
    const bool isAlong = axis == m_MainAxis;
    const auto join = [&](float total, float size) { return isAlong ? total + size : std::max(total, size); };
    // The empty check matters because size() is unsigned, and 0 - 1 would wrap to a huge count.
    const float gaps = isAlong && !rectChildren().empty() ? m_Spacing * (rectChildren().size() - 1) : 0;

    Sizes total{gaps, gaps, 0};
    for (const Ref<RectTransform>& child : rectChildren()) {
        const Sizes sizes = SizesOf(child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    return total;
}

void LinearLayoutGroup::ApplyLayout(int axis) {
    if (axis == m_MainAxis) {
        PlaceAlong(axis);
    } else {
        PlaceAcross(axis);
    }
}

void LinearLayoutGroup::PlaceAlong(int axis) {
    const Sizes total = MeasureChildren(axis);
    const float room = GetInnerSize(axis);
    // With a total minimum of 110, a preferred total of 210 and room for 160 this is 0.5, so a
    // child with sizes 50 and 100 gets 75.
    const float towardsPreferred = Mathf::InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(0.0F, room - total.preferred);
    // Room for 250 against a preferred 210 leaves 40 spare, which weights of 1 and 3 split into 10
    // and 30.
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;

    // Flexible cells use up the spare room, so the block then starts right at the padding.
    // Otherwise alignment shifts a block of the preferred size, or of the whole room if that is
    // smaller.
    float offset = GetStartOffset(axis, total.flexible > 0 ? room : room - spare);
    // The loop runs over a copy, since placing a child notifies resized objects, and a hook that
    // measures again would replace the list.
    for (const Ref<RectTransform>& child : std::vector(rectChildren())) {
        const Sizes sizes = SizesOf(child, axis);
        const float cellSize =
            Mathf::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * sparePerWeight;
        PlaceInCell(child, axis, offset, cellSize);
        offset += cellSize + m_Spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(int axis) {
    const float room = GetInnerSize(axis);
    for (const Ref<RectTransform>& child : std::vector(rectChildren())) {
        const Sizes sizes = SizesOf(child, axis);
        // With sizes 50 and 120, room for 200 gives 120, or 200 if the child is flexible. Room for
        // 30 still gives 50, which overflows.
        const float cellSize = Mathf::Clamp(room, sizes.min, sizes.flexible > 0 ? Mathf::kInfinity : sizes.preferred);
        PlaceInCell(child, axis, GetStartOffset(axis, cellSize), cellSize);
    }
}

void LinearLayoutGroup::PlaceInCell(const Ref<RectTransform>& child, int axis, float offset, float cellSize) const {
    if (!child) return;
    const float size = GetChildControl(axis) ? cellSize : child->GetRect().Size()[axis];
    // A child of 40 that keeps its size in a cell of 100 moves in by 30 at alignment 0.5.
    PlaceChild(child, axis, offset + (cellSize - size) * GetAlignment(axis), size);
}

}  // namespace engine
