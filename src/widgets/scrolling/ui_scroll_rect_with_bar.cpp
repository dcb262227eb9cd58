/*
 * Estimates the length of the whole list from the cells now shown, and sets the size and value of
 * each scroll bar from it in every late frame. The base class runs first, so that its bounds and
 * indices are up to date here. Unless they are Permanent, the bars are then shown or hidden.
 */
#include "widgets/scrolling/ui_scroll_rect_with_bar.h"

#include "widgets/scrolling/precision.h"

using namespace engine;

namespace {

const RegisterComponent<UIScrollRectWithBar> kUIScrollRectWithBarType("UIScrollRectWithBar");

constexpr float kNoticeableSpeed = 0.5F;

}  // namespace

EnumNames NamesOf(UIScrollRectWithBar::ScrollbarVisibility) {
    using enum UIScrollRectWithBar::ScrollbarVisibility;
    return {{"Permanent", Permanent}, {"AutoHide", AutoHide}, {"ShowOnDragingOrMoving", ShowOnDragingOrMoving}};
}

void UIScrollRectWithBar::Describe(Fields<UIScrollRectWithBar>& fields) {
    fields.Include<UIScrollRect>()
        .Add("_horizontalScrollbar", &UIScrollRectWithBar::_horizontalScrollbar)
        .Add("_verticalScrollbar", &UIScrollRectWithBar::_verticalScrollbar)
        .Add("_scrollbarVisibility", &UIScrollRectWithBar::_scrollbarVisibility);
}

float UIScrollRectWithBar::WholeLength(int axis) const {
    if (DataCount < 1 || _tailIdx <= _headIdx) return 0;
    // Takes the shown items as average: 10 cells over 500 units make 100 items 5000 long.
    return _contentBounds.Size()[axis] / (_tailIdx - _headIdx) * DataCount;
}

float UIScrollRectWithBar::NormalizedPosition(int axis) const {
    const float whole = WholeLength(axis);
    if (whole <= 0) return 0;
    const float passed = axis == 0 ? _viewBounds.x - _contentBounds.x : _contentBounds.YMax() - _viewBounds.YMax();
    const float hidden = whole - _viewBounds.Size()[axis];
    // When everything fits there is no range to divide by, so the result is one of the two ends.
    if (hidden < Precision::Epsilon) return passed > 0 ? 1 : 0;
    // Items before the head count as passed: with that list, a view of 400, _headIdx at 20 and 30
    // units passed, it is 1030 / 4600, about 0.22.
    return (passed + whole / DataCount * _headIdx) / hidden;
}

void UIScrollRectWithBar::OnLateFrame() {
    UIScrollRect::OnLateFrame();
    UpdateScrollbars(_AmendContentOffset({}));
    if (_scrollbarVisibility == ScrollbarVisibility::Permanent) return;
    for (const int axis : {1, 0}) {
        if (Bar(axis)) Bar(axis)->gameObject().SetActive(NeedsBar(axis));
    }
}

void UIScrollRectWithBar::UpdateScrollbars(Vector2 offset) {
    for (const int axis : {0, 1}) {
        const Ref<Scrollbar> bar = Bar(axis);
        if (!bar) continue;
        const float whole = WholeLength(axis);
        // An offset shrinks the handle: 40 units make it 360 / 5000 instead of 400 / 5000. An
        // empty list fills the bar.
        bar->SetSize(whole > 0 ? (_viewBounds.Size()[axis] - std::abs(offset[axis])) / whole : 1);
        bar->SetValue(NormalizedPosition(axis));
    }
}

bool UIScrollRectWithBar::NeedsBar(int axis) const {
    if (_scrollbarVisibility == ScrollbarVisibility::AutoHide) {
        return _contentBounds.Size()[axis] > _viewBounds.Size()[axis] + Precision::Epsilon;
    }
    return _isDragging || !Precision::Equal(_velocity, {}, kNoticeableSpeed);
}
