/*
 * Moves a content rectangle behind a view by drag, wheel, scroll bar and inertia. The input
 * handlers place the content at once, while `OnLateFrame` rebuilds layout, tracks the drag's speed
 * or glides, updates the bars and then announces changes. `Measure` puts view and content in one
 * space, and `WayBack` derives from it the correction that dragging, the wheel and gliding share.
 * Outside moves are noticed by comparing the content's position with the one the drag last left.
 */
#include "platform/ui/controls/scroll_rect.h"

#include "platform/scene/time.h"
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

const RegisterComponent<ScrollRect> kScrollRectType("ScrollRect");

constexpr float kNegligible = 0.01F;    // units
constexpr float kRestingSpeed = 1;      // units a second
constexpr float kSpeedFollowRate = 20;  // how quickly, per second, the speed follows the finger's
constexpr float kRubberStiffness = 0.55F;

/// How far content follows a pull past its end: less and less, and never a whole view.
float Rubber(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 100 units, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5 units.
    return (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)) * viewSize * Mathf::Sign(pull);
}

}  // namespace

EnumNames NamesOf(MovementType) {
    using enum MovementType;
    return {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}};
}

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::content)
        .Add("viewport", &ScrollRect::viewport)
        .Add("horizontal", &ScrollRect::horizontal)
        .Add("vertical", &ScrollRect::vertical)
        .Add("movementType", &ScrollRect::movementType)
        .Add("elasticity", &ScrollRect::elasticity)
        .Add("inertia", &ScrollRect::inertia)
        .Add("decelerationRate", &ScrollRect::decelerationRate)
        .Add("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Add("horizontalScrollbar", &ScrollRect::m_HorizontalBar)
        .Add("verticalScrollbar", &ScrollRect::m_VerticalBar)
        .Add("autoHideScrollbars", &ScrollRect::autoHideScrollbars);
}

ScrollRect::Extents ScrollRect::Measure() const {
    const Rect view = GetViewRect().GetRect();
    if (!content) return {view, view};
    const Rect actual = RectUtility::RectIn(GetViewRect(), *content);
    const Vector2 shortfall = Vector2::Max(view.Size() - actual.Size(), {});
    // The padding is split by the pivot: content 60 high in a view of 100 with a pivot of 1 has
    // its minimum lowered by 40, so its top edge is the one held in place.
    return {view, {actual.Min() - Vector2::Scale(shortfall, content->GetPivot()), actual.Size() + shortfall}};
}

Vector2 ScrollRect::WayBack(Vector2 shift) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Extents extents = Measure();
    const Vector2 lowGap = extents.content.Min() + shift - extents.view.Min();
    const Vector2 highGap = extents.view.Max() - extents.content.Max() - shift;
    Vector2 way;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // `Measure` never reports content smaller than the view, so at most one of the two gaps is
        // positive. For a view from 0 to 100 and content from 20 to 220, the low gap is 20 and the
        // way back is -20.
        if (lowGap[axis] > kNegligible) way[axis] = -lowGap[axis];
        if (highGap[axis] > kNegligible) way[axis] = highGap[axis];
    }
    return way;
}

float ScrollRect::GetNormalizedPosition(int axis) const {
    const Extents extents = Measure();
    const float hidden = extents.Hidden()[axis];
    const float passed = extents.view.Min()[axis] - extents.content.Min()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= kNegligible) return passed > kNegligible ? 1 : 0;
    // The ends read exactly, whatever rounding has left over.
    if (std::abs(passed) <= kNegligible) return 0;
    if (std::abs(passed - hidden) <= kNegligible) return 1;
    // With a view of 100, content of 300 and 50 units passed, this is 50 / 200 = 0.25.
    return passed / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    Layout::RebuildMarked();  // the content may just have been filled
    if (!content) return;
    const Extents extents = Measure();
    // The position is not clamped, so a value outside 0 to 1 places the content past its end. With
    // 200 hidden units and the view's minimum at 0, 0.25 asks for a content minimum of -50.
    const float wantedMin = extents.view.Min()[axis] - position * extents.Hidden()[axis];
    Vector2 moved = content->GetAnchoredPosition();
    moved[axis] += wantedMin - extents.content.Min()[axis];
    content->SetAnchoredPosition(moved);
    // Speed left over from a drag or glide would carry the content away from the requested place.
    velocity[axis] = 0;
}

void ScrollRect::SetScrollbar(int axis, Ref<Scrollbar> bar) {
    (axis == 0 ? m_HorizontalBar : m_VerticalBar) = bar;
    // While disabled only the reference is kept; `OnEnabled` connects it later.
    if (IsActiveAndEnabled()) ListenToBar(axis);
}

void ScrollRect::OnPotentialDrag(PointerEventData& event) {
    if (event.button == PointerButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    const auto pointer =
        RectUtility::ScreenPointToLocalPoint(GetViewRect(), event.position, event.GetPressEventCamera());
    if (!pointer) return;
    const Vector2 position = content->GetAnchoredPosition();
    m_Drag = Drag{event.pointerId, *pointer, position, position};
    // Starting from the current position keeps the first speed sample free of whatever moved the
    // content since an earlier drag.
    m_LastDragPosition = position;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!m_Drag || m_Drag->pointerId != event.pointerId || !content) return;
    const auto pointer =
        RectUtility::ScreenPointToLocalPoint(GetViewRect(), event.position, event.GetPressEventCamera());
    if (!pointer) return;
    // This has to come before `wanted` is computed, because it shifts `contentStart` by any
    // outside jump.
    FollowOutsideMove();

    const Vector2 wanted = m_Drag->contentStart + *pointer - m_Drag->pointerStart;
    const Vector2 wayBack = WayBack(wanted - content->GetAnchoredPosition());
    // The sum lies exactly at the end when the pull goes past it. Elastic movement then gives part
    // of the excess back: 100 units too far in a view of 100 ends about 35.5 past the end.
    Vector2 position = wanted + wayBack;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = GetViewRect().GetRect().Size();
        position -= Vector2(Rubber(wayBack.x, viewSize.x), Rubber(wayBack.y, viewSize.y));
    }
    MoveContent(position);
    // Read back rather than taken from `position`, since `MoveContent` ignores a switched-off axis
    // and the difference would look like an outside move.
    m_Drag->contentLast = content->GetAnchoredPosition();
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    // The velocity is kept, and `Glide` continues from it in the next late frame.
    if (m_Drag && m_Drag->pointerId == event.pointerId) m_Drag.reset();
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) return;
    Vector2 shift = event.scrollDelta * -scrollSensitivity;
    // A plain wheel also turns a row: down goes to the right.
    if (!vertical && shift.x == 0) shift = {-shift.y, 0};
    StopMovement();
    // The wheel stops at the ends even with elastic movement, as the correction is applied in
    // full.
    MoveContent(content->GetAnchoredPosition() + shift + WayBack(shift));
}

void ScrollRect::MoveContent(Vector2 position) {
    const Vector2 current = content->GetAnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

/// A recycling list shifts its content in mid-drag. The drag goes on from there, and the jump is not taken for speed.
void ScrollRect::FollowOutsideMove() {
    const Vector2 jump = content->GetAnchoredPosition() - m_Drag->contentLast;
    m_Drag->contentStart += jump;
    m_Drag->contentLast += jump;
    m_LastDragPosition += jump;
}

void ScrollRect::OnEnabled() {
    for (const int axis : {0, 1}) ListenToBar(axis);
}

void ScrollRect::OnDisabled() {
    // The listeners capture `this`, and a disabled view must not be moved by its bars.
    for (ScopedConnection& listener : m_BarListeners) listener.Disconnect();
    m_Drag.reset();
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    Layout::RebuildMarked();
    if (!content) return;
    const float seconds = Time::GetUnscaledDeltaTime();
    // One NaN or infinite speed would otherwise spread into the content's position.
    if (!Vector3(velocity).IsFinite()) StopMovement();
    // A frame of zero length is skipped, since the speed is a step divided by `seconds`.
    if (seconds > 0 && m_Drag) TrackDragSpeed(seconds);
    if (seconds > 0 && !m_Drag) Glide(seconds);
    for (const int axis : {0, 1}) ShowOnBar(axis);
    AnnounceChange();
}

void ScrollRect::TrackDragSpeed(float seconds) {
    FollowOutsideMove();
    const Vector2 step = m_Drag->contentLast - std::exchange(m_LastDragPosition, m_Drag->contentLast);
    // Blending smooths uneven pointer steps: at 60 frames a second each frame covers a third of
    // the gap (20 / 60). A finger held still therefore lets the speed die away before release.
    velocity = inertia ? Vector2::Lerp(velocity, step / seconds, seconds * kSpeedFollowRate) : Vector2();
}

void ScrollRect::Glide(float seconds) {
    const Vector2 wayBack = WayBack({});
    if (wayBack == Vector2() && velocity == Vector2()) return;

    const Vector2 start = content->GetAnchoredPosition();
    Vector2 position(GlideAxis(0, start.x, wayBack.x, seconds), GlideAxis(1, start.y, wayBack.y, seconds));
    if (movementType == MovementType::Clamped) {
        // Checks the planned position before it is applied, so clamped content never shows past
        // its end; the speed is dropped just on the axis that hit it.
        const Vector2 overshoot = WayBack(position - start);
        position += overshoot;
        velocity = {overshoot.x == 0 ? velocity.x : 0, overshoot.y == 0 ? velocity.y : 0};
    }
    MoveContent(position);
}

float ScrollRect::GlideAxis(int axis, float position, float wayBack, float seconds) {
    float& speed = velocity[axis];
    // Past an end the spring replaces inertia. `SmoothDamp` updates `speed` through the reference,
    // and the last 0.1 units are jumped so that the motion finishes.
    if (movementType == MovementType::Elastic && wayBack != 0) {
        constexpr float kArrived = 0.1F;
        const float end = position + wayBack;
        const float next = Mathf::SmoothDamp(position, end, speed, elasticity, Mathf::kInfinity, seconds);
        if (std::abs(next - end) > kArrived) return next;
        speed = 0;
        return end;
    }
    // Raising the rate to the elapsed time makes the decay independent of the frame rate: at
    // 0.135, a speed of 1000 is 135 after one second, in however many frames.
    speed = inertia && Scrolls(axis) ? speed * std::pow(Mathf::Clamp01(decelerationRate), seconds) : 0;
    if (std::abs(speed) < kRestingSpeed) speed = 0;
    return position + speed * seconds;
}

void ScrollRect::AnnounceChange() {
    // Listeners of the bars have run since `OnLateFrame` tested `content`, so it is tested again.
    if (!content) return;
    const bool hasMoved = Change(m_LastPosition, content->GetAnchoredPosition());
    // Kept apart from the test below, because `||` would skip recording the new extents whenever
    // the content had moved.
    const bool hasResized = Change(m_LastExtents, Measure());
    if (hasMoved || hasResized) ValueChanged.Fire(GetNormalizedPosition());
}

void ScrollRect::ListenToBar(int axis) {
    ScopedConnection& listener = m_BarListeners[axis == 0 ? 0 : 1];
    listener.Disconnect();
    const Ref<Scrollbar> bar = GetScrollbar(axis);
    if (!bar) return;
    listener = bar->ValueChanged.Connect([this, axis](float value) {
        // An empty optional differs from every float, so changes made by the user pass; just the
        // echo of `ShowOnBar` is dropped.
        if (m_ValueBeingShown != value) SetNormalizedPosition(axis, value);
    });
}

void ScrollRect::ShowOnBar(int axis) {
    const Ref<Scrollbar> bar = GetScrollbar(axis);
    if (!bar) return;
    const Extents extents = Measure();
    const float contentSize = extents.content.Size()[axis];
    // Overdragging shortens the handle: a view of 100 over content of 400, pulled 20 past its end,
    // gives 80 / 400 = 0.2 instead of 0.25.
    const float shown = extents.view.Size()[axis] - std::abs(WayBack({})[axis]);
    bar->SetSize(contentSize > 0 ? shown / contentSize : 1);

    // Clamped as the bar itself clamps, so the value it fires compares equal to this one.
    m_ValueBeingShown = Mathf::Clamp01(GetNormalizedPosition(axis));
    bar->SetValue(*m_ValueBeingShown);
    m_ValueBeingShown.reset();
    if (bar && autoHideScrollbars) bar->gameObject().SetActive(extents.Hidden()[axis] > kNegligible);
}

}  // namespace engine
