#pragma once

#include "platform/ui/controls/scrollbar.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

EnumNames NamesOf(MovementType);

/// Moves its content behind a viewport, by dragging, the wheel and scroll bars. Others may move the content too.
class ScrollRect : public UiComponent,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Fields<ScrollRect>& fields);

    /// The viewport, or without one its own rectangle.
    RectTransform& GetViewRect() const { return viewport ? *viewport : rectTransform(); }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right; beyond them while it is overdragged.
    Vector2 GetNormalizedPosition() const { return {GetNormalizedPosition(0), GetNormalizedPosition(1)}; }
    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);

    Ref<Scrollbar> GetScrollbar(int axis) const { return axis == 0 ? m_HorizontalBar : m_VerticalBar; }
    void SetScrollbar(int axis, Ref<Scrollbar> bar);

    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1F;  // about the seconds it takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135F;  // the share of the speed that is left after a second
    float scrollSensitivity = 40;     // units for a notch of the wheel
    bool autoHideScrollbars = false;  // while the content fits
    Vector2 velocity;

    /// Late in each frame in which the content moved or either size changed, with the normalised position.
    Signal<Vector2> ValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    /// After the components that move the content late in the frame.
    int StepOrder() const override { return 1000; }

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
        Vector2 contentLast;  // where the drag left it, to notice what others do
    };

    /// The view and the content in the view's space. Content smaller than the view counts as being of its size.
    struct Extents {
        bool operator==(const Extents&) const = default;

        Vector2 Hidden() const { return content.Size() - view.Size(); }

        Rect view;
        Rect content;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Extents Measure() const;
    /// The move that would bring the content back within its ends, were it first shifted by `shift`.
    Vector2 WayBack(Vector2 shift) const;
    void MoveContent(Vector2 position);
    void FollowOutsideMove();
    void TrackDragSpeed(float seconds);
    void Glide(float seconds);
    float GlideAxis(int axis, float position, float wayBack, float seconds);
    void AnnounceChange();
    void ListenToBar(int axis);
    void ShowOnBar(int axis);

    Ref<Scrollbar> m_HorizontalBar;
    Ref<Scrollbar> m_VerticalBar;
    std::array<ScopedConnection, 2> m_BarListeners;
    std::optional<float> m_ValueBeingShown;  // its echo from the bar must not move the content

    std::optional<Drag> m_Drag;
    Vector2 m_LastDragPosition;  // as of the frame before
    Vector2 m_LastPosition;
    Extents m_LastExtents;
};

}  // namespace engine
