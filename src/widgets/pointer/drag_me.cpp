/*
 * A drag makes a temporary icon under the nearest canvas, and each move places it at the pointer
 * on a plane in world space. The plane starts as this object's own rect or as the canvas, and may
 * then change to the surface under the pointer. The icon goes when the drag ends or the component
 * is disabled.
 */
#include "platform/scene/common.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;

namespace {

/// Lets a copy of its image's picture be dragged about, for a `DropMe` to take.
class DragMe : public UiComponent, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void Describe(Fields<DragMe>& fields) { fields.Add("dragOnSurfaces", &DragMe::dragOnSurfaces); }

private:
    void OnBeginDrag(PointerEventData& event) override {
        const Canvas* canvas = Canvas::Above(transform());
        if (!canvas) return;
        Destroy(m_DraggingIcon);
        m_DraggingIcon = RectTransform::Create("icon", canvas->transform()).gameObject();
        const Ref<Image> icon = m_DraggingIcon->AddComponent<Image>();
        icon->SetSprite(GetComponent<Image>()->GetSprite());
        icon->SetNativeSize();
        // The icon sits right under the pointer. If it blocked raycasts, it would be hit itself,
        // and OnDrag could not find the surface beneath, nor a drop its target.
        m_DraggingIcon->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        m_DraggingPlane = dragOnSurfaces ? rectTransform() : canvas->rectTransform();
        OnDrag(event);
    }

    void OnDrag(PointerEventData& event) override {
        const auto surface = event.pointerEnter ? event.pointerEnter->GetComponent<RectTransform>() : nullptr;
        if (dragOnSurfaces && surface) m_DraggingPlane = surface;
        // Without a canvas OnBeginDrag returned early and made no icon.
        if (!m_DraggingIcon || !m_DraggingPlane) return;
        const auto point =
            RectUtility::ScreenPointToWorldPoint(*m_DraggingPlane, event.position, event.GetPressEventCamera());
        // With no point on the plane, the icon stays where the last move left it.
        if (!point) return;
        m_DraggingIcon->transform().SetPosition(*point);
        m_DraggingIcon->transform().SetRotation(m_DraggingPlane->GetRotation());
    }

    void OnEndDrag(PointerEventData&) override { Destroy(m_DraggingIcon); }
    // No drag end reaches an object that is gone.
    void OnDisabled() override { Destroy(m_DraggingIcon); }

    bool dragOnSurfaces = true;
    Ref<GameObject> m_DraggingIcon;
    Ref<RectTransform> m_DraggingPlane;
};

const RegisterComponent<DragMe> kDragMeType("DragMe");

}  // namespace
