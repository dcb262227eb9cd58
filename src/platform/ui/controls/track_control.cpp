/*
 * Converts pointer positions into places from 0 to 1 along a track, and places into anchors. A
 * press on the handle records where it was gripped, and later drags subtract that grip; a press
 * elsewhere moves the handle there at once. Derived classes tie places to their own value and draw
 * it.
 */
#include "platform/ui/controls/track_control.h"

#include "platform/ui/rect/rect_utility.h"

namespace engine {

EnumNames NamesOf(SlideDirection) {
    using enum SlideDirection;
    return {{"LeftToRight", LeftToRight},
            {"RightToLeft", RightToLeft},
            {"BottomToTop", BottomToTop},
            {"TopToBottom", TopToBottom}};
}

void TrackControl::Describe(Fields<TrackControl>& fields) {
    fields.Include<Selectable>()
        .Add("handleRect", &TrackControl::m_Handle)
        .Add("direction", &TrackControl::m_Direction);
}

void TrackControl::SetHandleRect(Ref<RectTransform> handle) {
    m_Handle = handle;
    ShowValue();
}

void TrackControl::SetDirection(SlideDirection direction) {
    if (Change(m_Direction, direction)) ShowValue();
}

void TrackControl::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> place = PlaceOf(event);
    if (!place) return;
    const bool isOnHandle =
        m_Handle && RectUtility::ContainsScreenPoint(*m_Handle, event.position, event.GetPressEventCamera());
    // With the centre at 0.5, a grab at 0.53 gives a grip of 0.03, so a drag to 0.73 moves the
    // centre to 0.7 and the handle does not jump.
    m_Grip = isOnHandle ? *place - GetHandleCenter() : 0;
    if (!isOnHandle) MoveHandleCenter(*place);
}

void TrackControl::OnDrag(PointerEventData& event) {
    // The place is not limited here: a pointer beyond the track's ends gives less than 0 or more
    // than 1.
    if (const std::optional<float> place = PlaceOf(event)) MoveHandleCenter(*place - m_Grip);
}

void TrackControl::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    // An inactive control is left alone, since OnEnabled shows the value later.
    if (IsActiveAndEnabled()) ShowValue();
}

void TrackControl::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
}

RectTransform& TrackControl::GetTrack() const {
    RectTransform* track = m_Handle ? m_Handle->GetParentRect() : nullptr;
    return track ? *track : rectTransform();
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    // Reversed, the stretch from 0 to 0.3 gets the anchors 0.7 to 1. Across the axis, the part
    // spans its whole parent.
    min[GetAxis()] = IsReversed() ? 1 - to : from;
    max[GetAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

int TrackControl::GetAxis() const {
    return m_Direction == SlideDirection::LeftToRight || m_Direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool TrackControl::IsReversed() const {
    return m_Direction == SlideDirection::RightToLeft || m_Direction == SlideDirection::TopToBottom;
}

std::optional<float> TrackControl::PlaceOf(const PointerEventData& event) const {
    if (event.button != PointerButton::Left || !IsInteractable()) return std::nullopt;
    const RectTransform& track = GetTrack();
    const auto point = RectUtility::ScreenPointToLocalPoint(track, event.position, event.GetPressEventCamera());
    const float length = track.GetRect().Size()[GetAxis()];
    // A track without length would lead to a division by zero below.
    if (!point || length <= 0) return std::nullopt;
    // On a track that starts at -50 and is 200 long, the local point 0 is at 0.25, or at 0.75 when
    // reversed.
    const float place = (*point - track.GetRect().Min())[GetAxis()] / length;
    return IsReversed() ? 1 - place : place;
}

}  // namespace engine
