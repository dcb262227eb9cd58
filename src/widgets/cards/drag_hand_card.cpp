/*
 * Decides for each drag whether it lifts the card or scrolls the list around it. OnBeginDrag notes
 * the start and hands the drag to the scroll view; OnDrag keeps feeding that view until
 * CanDragIcon accepts the pointer's path, then makes the icon once and moves it with the pointer.
 * OnEndDrag clears the state, so each drag is judged afresh.
 */
#include "widgets/cards/drag_hand_card.h"

#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;

namespace {

const RegisterComponent<DragHandCard> kDragHandCardType("DragHandCard");

constexpr Vector2 kMiddle(0.5F, 0.5F);

}  // namespace

void DragHandCard::Describe(Fields<DragHandCard>& fields) {
    fields.Add("hasScroll", &DragHandCard::hasScroll)
        .Add("isDragX", &DragHandCard::isDragX)
        .Add("isDragY", &DragHandCard::isDragY)
        .Add("minDragOffset", &DragHandCard::minDragOffset)
        .Add("maxConstraintOffset", &DragHandCard::maxConstraintOffset)
        .Add("isSelf", &DragHandCard::isSelf)
        .Add("timeDelay", &DragHandCard::timeDelay)
        .Add("DragParam", &DragHandCard::DragParam)
        .Add("DropParam", &DragHandCard::DropParam)
        .Add("m_Parent", &DragHandCard::m_Parent);
}

Ref<ScrollRect> DragHandCard::GrandRect() {
    const Ref<Transform> view = m_grandRect ? nullptr : transform().Find("../../..");
    if (view) m_grandRect = view->GetComponent<ScrollRect>();
    return m_grandRect;
}

void DragHandCard::OnBeginDrag(PointerEventData& event) {
    beginPos = event.position;
    m_Scrolling = hasScroll ? GrandRect() : nullptr;
    if (m_Scrolling) m_Scrolling->OnBeginDrag(event);
}

// With only isDragX and the default offsets 1 and 2, a pointer 3 across and 1 up from the start
// lifts the card, while 3 across and 2 up does not. With both axes allowed, distance does not
// matter.
bool DragHandCard::CanDragIcon(Vector2 pointer) const {
    const float dx = std::abs(pointer.x - beginPos.x);
    const float dy = std::abs(pointer.y - beginPos.y);
    if (isDragX && isDragY) return true;
    if (isDragX) return dy < maxConstraintOffset && dx >= minDragOffset;
    if (isDragY) return dx < maxConstraintOffset && dy >= minDragOffset;
    return minDragOffset <= 0;
}

void DragHandCard::OnDrag(PointerEventData& event) {
    // Once lifted, the card stays lifted for this drag, even if the pointer leaves the allowed
    // axis.
    isCanDrag = isCanDrag || CanDragIcon(event.position);
    if (!isCanDrag) {
        if (m_Scrolling) m_Scrolling->OnDrag(event);
        return;
    }
    if (!m_DraggingIcon) BeginDrag(event);
    PlaceIcon(event);
    isDragItem = true;
    OnDragStay(DragParam, DropParam);
}

void DragHandCard::BeginDrag(const PointerEventData& event) {
    // Without m_Parent, a dragged card stays with its own parent, and a copy becomes a child of
    // the card.
    const Ref<Transform> home = m_Parent ? m_Parent : (isSelf ? transform().GetParent() : Ref(&transform()));
    m_DraggingIcon = isSelf ? Ref(&gameObject()) : Instantiate(gameObject(), home);
    m_DraggingIcon->transform().SetParent(home, false);
    m_DraggingIcon->transform().SetAsLastSibling();
    // The icon sits under the pointer and would otherwise take the raycasts meant for a drop
    // target.
    m_DraggingIcon->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // The row it leaves may have a layout group, which would otherwise pull it back at its next pass.
    m_DraggingIcon->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
    PlaceIcon(event);
    DragBeginFun(DragParam, DropParam, m_DraggingIcon);
}

void DragHandCard::PlaceIcon(const PointerEventData& event) const {
    if (!m_DraggingIcon) return;
    RectTransform& dragged = RectTransform::Of(*m_DraggingIcon);
    // Middle anchors and pivot put the icon's centre on the pointer.
    dragged.SetAnchors(kMiddle, kMiddle);
    dragged.SetPivot(kMiddle);
    const auto point = RectUtility::ScreenPointToWorldPoint(dragged, event.position, event.GetPressEventCamera());
    if (point) dragged.SetPosition(*point);
}

void DragHandCard::OnEndDrag(PointerEventData& event) {
    beginPos = Vector2::Zero();
    isCanDrag = false;
    if (const Ref<ScrollRect> view = std::exchange(m_Scrolling, nullptr)) view->OnEndDrag(event);
    // A drag that only scrolled has no icon to destroy and makes no end callback.
    if (!std::exchange(isDragItem, false)) return;
    Destroy(m_DraggingIcon);
    DragEndFun(DragParam, DropParam);
}
