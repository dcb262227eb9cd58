/*
 * A press stores where the panel and the pointer are, both in the space of the panel's parent.
 * Each drag adds the pointer's whole movement since the press to the panel's starting position,
 * then clamps the result against the parent's rect. OnDrag therefore relies on what OnPointerDown
 * stored.
 */
#include "platform/scene/common.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/rect/rect_transform.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;

namespace {

/// A handle by which its parent, a window, is moved about inside the window's own parent.
class DragPanel : public Component, public PointerDownHandler, public DragHandler {
    void OnPointerDown(PointerEventData& event) override {
        panelRectTransform = transform().GetParent().As<RectTransform>();
        parentRectTransform = panelRectTransform ? panelRectTransform->GetParentRect() : nullptr;
        if (!parentRectTransform) return;
        originalPanelLocalPosition = panelRectTransform->GetLocalPosition();
        originalLocalPointerPosition = PointInParent(event).value_or(Vector2::Zero());
    }

    void OnDrag(PointerEventData& event) override {
        if (!panelRectTransform || !parentRectTransform) return;
        Vector3 position = panelRectTransform->GetLocalPosition();
        // Without a point the panel keeps its present position, which is still clamped below.
        if (const auto point = PointInParent(event)) {
            position = originalPanelLocalPosition + Vector3(*point - originalLocalPointerPosition);
        }
        // These are limits for the panel's position, not its edges. A parent from -400 to 400 and
        // a panel from -100 to 100 give a range of -300 to 300.
        const Vector2 min = parentRectTransform->GetRect().Min() - panelRectTransform->GetRect().Min();
        const Vector2 max = parentRectTransform->GetRect().Max() - panelRectTransform->GetRect().Max();
        for (const int axis : {0, 1}) position[axis] = Mathf::Clamp(position[axis], min[axis], max[axis]);
        panelRectTransform->SetLocalPosition(position);
    }

    std::optional<Vector2> PointInParent(const PointerEventData& event) const {
        return RectUtility::ScreenPointToLocalPoint(*parentRectTransform, event.position, event.GetPressEventCamera());
    }

    Ref<RectTransform> panelRectTransform;
    Ref<RectTransform> parentRectTransform;
    Vector2 originalLocalPointerPosition;
    Vector3 originalPanelLocalPosition;
};

const RegisterComponent<DragPanel> kDragPanelType("DragPanel");

}  // namespace
