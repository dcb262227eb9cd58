#pragma once

#include "platform/ui/layout/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

EnumNames NamesOf(GridCorner);
EnumNames NamesOf(GridAxis);
EnumNames NamesOf(GridConstraint);

/// Puts its children into cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<GridLayoutGroup>& fields);

    Vector2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { SetProperty(m_CellSize, size); }
    Vector2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(m_Spacing, spacing); }
    GridCorner GetStartCorner() const { return m_StartCorner; }
    void SetStartCorner(GridCorner corner) { SetProperty(m_StartCorner, corner); }
    /// The direction in which cells are filled first.
    GridAxis GetStartAxis() const { return m_StartAxis; }
    void SetStartAxis(GridAxis axis) { SetProperty(m_StartAxis, axis); }
    GridConstraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(GridConstraint constraint) { SetProperty(m_Constraint, constraint); }
    /// At least 1.
    int GetConstraintCount() const { return std::max(1, m_ConstraintCount); }
    void SetConstraintCount(int count) { SetProperty(m_ConstraintCount, count); }

    void ApplyLayout(int axis) override;

protected:
    Sizes MeasureChildren(int axis) override;
    /// The columns or rows that the constraint gives, or that fit.
    int CellsAlong(int axis) const;
    /// How many of the lines count for the alignment.
    virtual int LinesInBlock(int /*axis*/, int lines) const { return lines; }

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;

private:
    int ChildCount() const { return static_cast<int>(rectChildren().size()); }
    /// How many lines the children take at that many to a line.
    int LinesOf(int cellsPerLine) const;
    float BlockSize(int axis, int cells) const;
    void PlaceCells();
};

}  // namespace engine
