/*
 * Moves the content under a drag, lets it glide on afterwards and brings it back from beyond its
 * edges. A drag sets the position from where it began, while OnLateFrame derives a velocity from
 * the content's actual movement, which Glide uses up once the drag is over. Both move the content
 * through _UpdateContentPosition, which also updates the cells and bounds. _AmendContentOffset
 * judges the edges by those bounds, so they must be up to date before it is called.
 */
#include "widgets/scrolling/ui_scroll_rect.h"

#include "platform/ui/layout/layout.h"
#include "platform/ui/rect/rect_utility.h"
#include "widgets/scrolling/precision.h"

// Dragging, gliding and springing back. The cells are in ui_scroll_rect_cells.cpp.

using namespace engine;

namespace {

const RegisterComponent<UIScrollRect> kUIScrollRectType("UIScrollRect");

constexpr float kRubberStiffness = 0.55F;
constexpr float kSpeedFollowRate = 10;  // how quickly, per second, the speed follows the finger's
constexpr float kRestingSpeed = 1;
// Bounds the loop in StopAtEdges, which would otherwise go on for as long as lines keep coming or
// going without closing the gap.
constexpr int kMostLinesInAFrame = 50;

}  // namespace

EnumNames NamesOf(UIScrollRect::MoveAxis) {
    using enum UIScrollRect::MoveAxis;
    return {{"X", X}, {"Y", Y}, {"Both", Both}};
}

EnumNames NamesOf(UIScrollRect::MovementType) {
    using enum UIScrollRect::MovementType;
    return {{"Elastic", Elastic}, {"Clamped", Clamped}};
}

void UIScrollRect::Describe(Fields<UIScrollRect>& fields) {
    fields.Add("Prefab", &UIScrollRect::Prefab)
        .Add("DataCount", &UIScrollRect::DataCount)
        .Add("_viewport", &UIScrollRect::_viewport)
        .Add("_content", &UIScrollRect::_content)
        .Add("_axis", &UIScrollRect::_axis)
        .Add("_threshold", &UIScrollRect::_threshold)
        .Add("_alignBottom", &UIScrollRect::_alignBottom)
        .Add("_moveAxis", &UIScrollRect::_moveAxis)
        .Add("_movementType", &UIScrollRect::_movementType)
        .Add("_rubberScale", &UIScrollRect::_rubberScale)
        .Add("_elasticity", &UIScrollRect::_elasticity)
        .Add("_decelerationRate", &UIScrollRect::_decelerationRate);
}

void UIScrollRect::MeasureContent() {
    // Pending layout comes first, or the rectangles would not yet reflect cells that have just
    // come or gone.
    Layout::RebuildMarked();
    _viewBounds = Viewport().GetRect();
    _contentBounds = _content ? RectUtility::RectIn(Viewport(), *_content) : Rect();
}

bool UIScrollRect::_UpdateBounds(bool updateCells) {
    MeasureContent();
    const bool hasChanged = _content && updateCells && UpdateCells();
    if (hasChanged) MeasureContent();
    // Tested again because filling a cell runs a script callback, which may have destroyed the
    // content.
    if (!_content) return false;
    // Content smaller than the view counts as filling it, extended around its pivot. If it is 60
    // wide in a view of 100 with a pivot of 0.25, the low edge moves out by 10 and the high edge
    // by 30.
    const Vector2 shortfall = Vector2::Max(_viewBounds.Size() - _contentBounds.Size(), {});
    _contentBounds = {_contentBounds.Min() - Vector2::Scale(shortfall, _content->GetPivot()),
                      _contentBounds.Size() + shortfall};
    return hasChanged;
}

// With a view from 0 to 100 and content from 10 to 250, the low gap is 10 and the offset -10. The
// two gaps add up to the view's size less the content's, which is never above 0 after
// _UpdateBounds, so at most one of them calls for a correction.
Vector2 UIScrollRect::_AmendContentOffset(Vector2 delta) const {
    const Vector2 lowGap = _contentBounds.Min() + delta - _viewBounds.Min();
    const Vector2 highGap = _viewBounds.Max() - _contentBounds.Max() - delta;
    Vector2 offset;
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        if (lowGap[axis] >= Precision::Epsilon) offset[axis] = -lowGap[axis];
        if (highGap[axis] >= Precision::Epsilon) offset[axis] = highGap[axis];
    }
    return offset;
}

void UIScrollRect::_UpdateContentPosition(Vector2 position) {
    if (!_content) return;
    const Vector2 current = _content->GetAnchoredPosition();
    const Vector2 allowed(Moves(0) ? position.x : current.x, Moves(1) ? position.y : current.y);
    if (allowed == current) return;
    _content->SetAnchoredPosition(allowed);
    _UpdateBounds(true);
}

// Leaves cells and bounds as they are; the next _UpdateBounds, at the latest in OnLateFrame,
// catches up.
void UIScrollRect::ResetPos() {
    if (!_content) return;
    const Vector2 current = _content->GetAnchoredPosition();
    _content->SetAnchoredPosition({Moves(0) ? 0 : current.x, Moves(1) ? 0 : current.y});
}

// The viewport does not move with the content, so the pointer's travel in its space can be added
// to the content's position.
std::optional<Vector2> UIScrollRect::PointerInView(const PointerEventData& event) const {
    return RectUtility::ScreenPointToLocalPoint(Viewport(), event.position, event.GetPressEventCamera());
}

void UIScrollRect::OnBeginDrag(PointerEventData& event) {
    _dragStartPoint = PointerInView(event).value_or(Vector2());
    // Comes before the start position is read, because a line that comes or goes can shift the
    // content.
    _UpdateBounds(true);
    if (!_content) return;
    _contentStartPos = _content->GetAnchoredPosition();
    _isDragging = true;
    _velocity = {};
}

void UIScrollRect::OnDrag(PointerEventData& event) {
    const auto pointer = PointerInView(event);
    if (!pointer || !_isDragging) return;
    _UpdateBounds(true);
    if (!_content) return;
    // Counted from the start of the drag, not from the last event. A finger that has gone past an
    // edge must therefore come back that far before the content leaves the edge.
    const Vector2 wanted = _contentStartPos + *pointer - _dragStartPoint;
    const Vector2 offset = _AmendContentOffset(wanted - _content->GetAnchoredPosition());
    Vector2 position = wanted + offset;
    if (_movementType == MovementType::Elastic) {
        // Up to here the position is exactly at the edge. This gives back a damped part of the
        // overshoot.
        position -= Vector2(Rubber(offset.x, _viewBounds.width), Rubber(offset.y, _viewBounds.height));
    }
    _UpdateContentPosition(position);
}

// Damps an overshoot more the larger it is, so the result stays below viewSize times _rubberScale.
// With a scale of 1 and a view of 500, a pull of -100 gives 1 - 1 / 1.11, about 0.099, and so
// about -49.5.
float UIScrollRect::Rubber(float pull, float viewSize) const {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)) * viewSize * Mathf::Sign(pull) * _rubberScale;
}

void UIScrollRect::OnLateFrame() {
    if (!_content) return;
    const float seconds = Time::GetUnscaledDeltaTime();
    if (_isDragging && _decelerationRate > 0 && seconds > 0) {
        const Vector2 speed = (_content->GetAnchoredPosition() - _contentPrevPos) / seconds;
        // Blends towards the measured speed, by 0.2 in a frame of 0.02 seconds, so one uneven
        // frame before the release does not decide the glide.
        _velocity = Vector2::Lerp(_velocity, speed, seconds * kSpeedFollowRate);
    }
    // Needed even when nothing moves: one call adds at most one line at each end, so a view may
    // take several frames to fill.
    _UpdateBounds(true);
    if (!_isDragging && _content) Glide();
    if (_content) _contentPrevPos = _content->GetAnchoredPosition();
}

void UIScrollRect::Glide() {
    const Vector2 offset = _AmendContentOffset({});
    if (offset == Vector2() && _velocity == Vector2()) return;
    const Vector2 start = _content->GetAnchoredPosition();
    _UpdateContentPosition({GlideAxis(0, start.x, offset.x), GlideAxis(1, start.y, offset.y)});
    if (_movementType == MovementType::Clamped) StopAtEdges();
}

// Out of bounds, an elastic view springs back, and SmoothDamp updates the speed as well. Otherwise
// the speed decays by a share per second, independent of the frame rate: at a rate of 0.135, a
// speed of 1000 is about 367 after half a second.
float UIScrollRect::GlideAxis(int axis, float position, float offset) {
    float& speed = _velocity[axis];
    if (_movementType == MovementType::Elastic && !Precision::Equal(offset, 0)) {
        return Mathf::SmoothDamp(position, position + offset, speed, _elasticity, Mathf::kInfinity,
                                 Time::GetDeltaTime());
    }
    const float seconds = Time::GetUnscaledDeltaTime();
    speed = _decelerationRate > 0 ? speed * std::pow(_decelerationRate, seconds) : 0;
    // Decay alone comes ever closer to 0 without a clear end. This stop lets Glide return early
    // once the content is at rest.
    if (std::abs(speed) < kRestingSpeed) speed = 0;
    return position + speed * seconds;
}

void UIScrollRect::StopAtEdges() {
    // A fast glide outruns the lines, and only the end of the data is an edge.
    for (int line = 0; line < kMostLinesInAFrame && _AmendContentOffset({}) != Vector2(); ++line) {
        // No line came or went, so more rounds would not help and the remaining gap is a true
        // edge.
        if (!_UpdateBounds(true)) break;
    }
    if (!_content) return;
    const Vector2 offset = _AmendContentOffset({});
    // Only the axis that has hit an edge stops; the other glides on.
    _velocity = {offset.x == 0 ? _velocity.x : 0, offset.y == 0 ? _velocity.y : 0};
    _UpdateContentPosition(_content->GetAnchoredPosition() + offset);
}

void UIScrollRect::OnDisabled() {
    _velocity = {};
    // The end of the drag may not be reported to a disabled view, and a drag left on would keep
    // Glide from running later.
    _isDragging = false;
}

void UIScrollRect::OnRectChanged() {
    // Starts again at the end of the data, so the scroll position is not kept. An endless list has
    // no such end, and lists with several cells to a line are left alone.
    if (DataCount >= 0 && LineCells() == 1) RefillCellsFromEnd(DataCount, 0);
}
