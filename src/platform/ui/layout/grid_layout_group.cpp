/*
 * Arranges children in lines of equal cells. Measuring reports the size of the whole block, widths
 * first. Applying axis 0 merely sets the children's widths; applying axis 1 places them on both
 * axes, since the number of lines and the alignment need the final height. The cell counts come
 * from a fixed constraint or from the room inside the group.
 */
#include "platform/ui/layout/grid_layout_group.h"

namespace engine {
namespace {

const RegisterComponent<GridLayoutGroup> kGridLayoutGroupType("GridLayoutGroup");

/// Keeps rounding from pushing out a cell that just fits.
constexpr float kSlack = 0.001F;

}  // namespace

EnumNames NamesOf(GridCorner) {
    using enum GridCorner;
    return {{"UpperLeft", UpperLeft}, {"UpperRight", UpperRight}, {"LowerLeft", LowerLeft}, {"LowerRight", LowerRight}};
}

EnumNames NamesOf(GridAxis) {
    return {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}};
}

EnumNames NamesOf(GridConstraint) {
    using enum GridConstraint;
    return {{"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount}};
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Include<LayoutGroup>()
        .Add("cellSize", &GridLayoutGroup::m_CellSize)
        .Add("spacing", &GridLayoutGroup::m_Spacing)
        .Add("startCorner", &GridLayoutGroup::m_StartCorner)
        .Add("startAxis", &GridLayoutGroup::m_StartAxis)
        .Add("constraint", &GridLayoutGroup::m_Constraint)
        .Add("constraintCount", &GridLayoutGroup::m_ConstraintCount);
}

int GridLayoutGroup::LinesOf(int cellsPerLine) const {
    // Rounds up: 7 children at 3 to a line give 6 / 3 + 1 = 3 lines. Without children the count is
    // 0.
    return ChildCount() == 0 ? 0 : (ChildCount() - 1) / std::max(1, cellsPerLine) + 1;
}

int GridLayoutGroup::CellsAlong(int axis) const {
    if (m_Constraint != GridConstraint::Flexible) {
        const int fixedAxis = m_Constraint == GridConstraint::FixedColumnCount ? 0 : 1;
        // The other axis takes as many cells as the children need: 5 children in 2 fixed columns
        // make 3 rows.
        return axis == fixedAxis ? GetConstraintCount() : LinesOf(GetConstraintCount());
    }
    const float step = m_CellSize[axis] + m_Spacing[axis];
    // Guards the division below, as negative spacing can cancel the cell size.
    if (step <= 0) return ChildCount();
    // The last cell needs no spacing after it, hence the extra one: cells of 100 with spacing 10
    // in a width of 320 give 330 / 110 = 3. At least one cell is used even if none fits.
    return std::max(1, Mathf::FloorToInt((GetInnerSize(axis) + m_Spacing[axis] + kSlack) / step));
}

float GridLayoutGroup::BlockSize(int axis, int cells) const {
    return cells == 0 ? 0 : (m_CellSize[axis] + m_Spacing[axis]) * cells - m_Spacing[axis];
}

LayoutGroup::Sizes GridLayoutGroup::MeasureChildren(int axis) {
    const bool isFlexible = m_Constraint == GridConstraint::Flexible;
    if (isFlexible && axis == 0) {
        // With the width still open, the preferred shape is close to a square: 7 children ask for
        // 3 columns, and the minimum is a single one.
        const int columnsOfSquare = Mathf::CeilToInt(std::sqrt(static_cast<float>(ChildCount())));
        return {BlockSize(axis, 1), BlockSize(axis, columnsOfSquare), kUnset};
    }
    // Flexible rows follow from the columns that fit the current width, so this relies on axis 0
    // having been applied.
    const float size = BlockSize(axis, isFlexible ? LinesOf(CellsAlong(0)) : CellsAlong(axis));
    return {size, size, kUnset};
}

void GridLayoutGroup::ApplyLayout(int axis) {
    if (axis == 1) return PlaceCells();

    // Places depend on the height too, but the children need their widths before they measure their heights.
    for (const Ref<RectTransform>& child : std::vector(rectChildren())) {
        if (child) child->SetSizeWithCurrentAnchors(0, m_CellSize.x);
    }
}

void GridLayoutGroup::PlaceCells() {
    // A copy keeps the loops valid should placing a child change the group's list.
    const std::vector<Ref<RectTransform>> children = rectChildren();
    if (children.empty()) return;
    const int mainAxis = m_StartAxis == GridAxis::Horizontal ? 0 : 1;
    // Limited to the children present, so 2 children in a line with room for 5 are aligned as a
    // block of 2.
    const int perLine = std::min(CellsAlong(mainAxis), ChildCount());
    const bool startsRight = m_StartCorner == GridCorner::UpperRight || m_StartCorner == GridCorner::LowerRight;
    const bool startsLow = m_StartCorner == GridCorner::LowerLeft || m_StartCorner == GridCorner::LowerRight;

    for (const int axis : {0, 1}) {
        const int cells = axis == mainAxis ? perLine : LinesInBlock(axis, LinesOf(perLine));
        const bool isReversed = axis == 0 ? startsRight : startsLow;
        const float start = GetStartOffset(axis, BlockSize(axis, cells));
        for (int index = 0; index < std::ssize(children); ++index) {
            const int forward = axis == mainAxis ? index % perLine : index / perLine;
            // Counts from the far end: in a block of 3 cells, the first child goes to cell 2.
            const int cell = isReversed ? cells - 1 - forward : forward;
            PlaceChild(children[index], axis, start + (m_CellSize[axis] + m_Spacing[axis]) * cell, m_CellSize[axis]);
        }
    }
}

}  // namespace engine
