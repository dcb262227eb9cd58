/*
 * Holds per-axis sizes, a priority and an opt-out flag that layout code reads through the
 * LayoutSource overrides. The getters return stored values and measure nothing. The setters go
 * through SetProperty, which marks the rectangle for a rebuild if the value changed and the
 * component is active and enabled.
 */
#pragma once

#include "platform/ui/layout/layout_component.h"

namespace engine {

/// Overrides the sizes that the other components on its object report, or takes the object out of its group.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    static void Describe(Fields<LayoutElement>& fields);

    float GetMinSize(int axis) override { return m_Min[axis]; }
    float GetPreferredSize(int axis) override { return m_Preferred[axis]; }
    float GetFlexibleSize(int axis) override { return m_Flexible[axis]; }
    int GetLayoutPriority() const override { return m_Priority; }
    bool IgnoresLayout() const override { return m_IgnoresLayout; }

    void SetMinSize(int axis, float size) { SetProperty(m_Min[axis], size); }
    void SetPreferredSize(int axis, float size) { SetProperty(m_Preferred[axis], size); }
    void SetFlexibleSize(int axis, float weight) { SetProperty(m_Flexible[axis], weight); }
    void SetLayoutPriority(int priority) { SetProperty(m_Priority, priority); }
    void SetIgnoreLayout(bool ignores) { SetProperty(m_IgnoresLayout, ignores); }

private:
    // Index 0 is the width and 1 the height, so one can be overridden while the other stays
    // kUnset.
    Vector2 m_Min{kUnset, kUnset};
    Vector2 m_Preferred{kUnset, kUnset};
    Vector2 m_Flexible{kUnset, kUnset};
    int m_Priority = 1;
    bool m_IgnoresLayout = false;
};

}  // namespace engine
