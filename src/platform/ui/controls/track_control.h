#pragma once

#include "platform/ui/controls/selectable.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

EnumNames NamesOf(SlideDirection);

/// What sliders and scroll bars share: a handle that is dragged along its parent, the track.
class TrackControl : public Selectable, public PotentialDragHandler, public DragHandler {
public:
    static void Describe(Fields<TrackControl>& fields);

    Ref<RectTransform> GetHandleRect() const { return m_Handle; }
    void SetHandleRect(Ref<RectTransform> handle);
    SlideDirection GetDirection() const { return m_Direction; }
    void SetDirection(SlideDirection direction);

    void OnPointerDown(PointerEventData& event) override;
    void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    void OnFieldsChanged() override;

    Signal<float> ValueChanged;

protected:
    // Places along the track run from 0 at its start, in the control's direction, to 1 at its end.
    virtual float GetHandleCenter() const = 0;
    virtual void MoveHandleCenter(float place) = 0;
    virtual void ShowValue() = 0;
    virtual RectTransform& GetTrack() const;

    /// Anchors `part` over that stretch of its parent.
    void Span(RectTransform& part, float from, float to) const;

    void OnEnabled() override;

private:
    int GetAxis() const;
    bool IsReversed() const;
    std::optional<float> PlaceOf(const PointerEventData& event) const;

    Ref<RectTransform> m_Handle;
    SlideDirection m_Direction = SlideDirection::LeftToRight;
    float m_Grip = 0;  // from the handle's centre to where it was grabbed
};

}  // namespace engine
