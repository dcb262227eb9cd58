#pragma once

#include "platform/ui/controls/scrollbar.h"
#include "widgets/scrolling/ui_scroll_rect.h"

/// A `UIScrollRect` whose scroll bars show its place in the whole list, shown or not. The bars only display.
class UIScrollRectWithBar : public UIScrollRect {
public:
    enum class ScrollbarVisibility { Permanent, AutoHide, ShowOnDragingOrMoving };

    static void Describe(Fields<UIScrollRectWithBar>& fields);

    /// 0 at the list's start, left or top, and 1 at its end.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }

private:
    void OnLateFrame() override;

    Ref<engine::Scrollbar> Bar(int axis) const { return axis == 0 ? _horizontalScrollbar : _verticalScrollbar; }
    /// The length of all items, judging by the shown ones; 0 when there are none.
    float WholeLength(int axis) const;
    float NormalizedPosition(int axis) const;
    void UpdateScrollbars(Vector2 offset);
    bool NeedsBar(int axis) const;

    Ref<engine::Scrollbar> _horizontalScrollbar;
    Ref<engine::Scrollbar> _verticalScrollbar;
    ScrollbarVisibility _scrollbarVisibility = ScrollbarVisibility::Permanent;
};

EnumNames NamesOf(UIScrollRectWithBar::ScrollbarVisibility);
