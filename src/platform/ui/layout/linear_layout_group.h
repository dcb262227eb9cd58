#pragma once

#include "platform/ui/layout/layout_group.h"

namespace engine {

/// Lines its children up along one axis. Each gets its minimum size, then its preferred size as far as the room goes,
/// and then a share of the rest by its flexible weight.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayoutGroup>& fields);

    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetProperty(m_Spacing, spacing); }
    /// Whether the group sizes its children on that axis; otherwise they keep the size they have.
    bool GetChildControl(int axis) const { return axis == 0 ? m_ControlsWidth : m_ControlsHeight; }
    void SetChildControl(int axis, bool controls) {
        SetProperty(axis == 0 ? m_ControlsWidth : m_ControlsHeight, controls);
    }
    /// Whether every child counts as flexible on that axis.
    bool GetChildForceExpand(int axis) const { return axis == 0 ? m_ExpandsWidth : m_ExpandsHeight; }
    void SetChildForceExpand(int axis, bool expands) {
        SetProperty(axis == 0 ? m_ExpandsWidth : m_ExpandsHeight, expands);
    }

    void ApplyLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : m_MainAxis(mainAxis) {}

    Sizes MeasureChildren(int axis) override;

private:
    Sizes SizesOf(const Ref<RectTransform>& child, int axis) const;
    void PlaceAlong(int axis);
    void PlaceAcross(int axis);
    void PlaceInCell(const Ref<RectTransform>& child, int axis, float offset, float cellSize) const;

    int m_MainAxis;
    float m_Spacing = 0;
    bool m_ControlsWidth = false;
    bool m_ControlsHeight = false;
    bool m_ExpandsWidth = false;
    bool m_ExpandsHeight = false;
};

/// A row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
