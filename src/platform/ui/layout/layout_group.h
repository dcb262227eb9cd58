#pragma once

#include "platform/text/text_anchor.h"
#include "platform/ui/layout/layout_component.h"

namespace engine {

/// The base of components that place their children, and ask for the room that takes.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    RectOffset GetPadding() const { return m_Padding; }
    void SetPadding(RectOffset padding) { SetProperty(m_Padding, padding); }
    /// Where the children sit when there is room to spare.
    TextAnchor GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(m_ChildAlignment, alignment); }

    void MeasureLayout(int axis) override;
    float GetMinSize(int axis) override { return m_TotalMinSize[axis]; }
    float GetPreferredSize(int axis) override { return m_TotalPreferredSize[axis]; }
    float GetFlexibleSize(int axis) override { return m_TotalFlexibleSize[axis]; }
    bool PlacesChildren() const final { return true; }

protected:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    /// What the children need together, without the padding.
    virtual Sizes MeasureChildren(int axis) = 0;

    /// Active and not ignoring layout, as of the last measuring.
    const std::vector<Ref<RectTransform>>& rectChildren() const { return m_RectChildren; }
    /// Its size without the padding.
    float GetInnerSize(int axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float GetAlignment(int axis) const;
    /// Where a block of that size starts, from the left or top edge.
    float GetStartOffset(int axis, float blockSize) const;
    static void PlaceChild(const Ref<RectTransform>& child, int axis, float offset, float size);

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;

private:
    Vector2 m_TotalMinSize;
    Vector2 m_TotalPreferredSize;
    Vector2 m_TotalFlexibleSize;
    std::vector<Ref<RectTransform>> m_RectChildren;
};

}  // namespace engine
