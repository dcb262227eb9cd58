/*
 * Reports pointer enter, exit and drop to script only for a lifted DragHandCard, found through the
 * event's pointerDrag.
 */
#include "widgets/cards/drop_hand_card.h"

#include "widgets/cards/drag_hand_card.h"

using engine::PointerEventData;

namespace {

const RegisterComponent<DropHandCard> kDropHandCardType("DropHandCard");

// Null when nothing is dragged, when the dragged object is no DragHandCard, or when its drag has
// only scrolled the list.
Ref<DragHandCard> LiftedCard(const PointerEventData& event) {
    const Ref<DragHandCard> card = event.pointerDrag ? event.pointerDrag->GetComponent<DragHandCard>() : nullptr;
    return card && card->m_DraggingIcon ? card : nullptr;
}

void Report(const CardTarget::Handler& handler, const PointerEventData& event) {
    if (const Ref<DragHandCard> card = LiftedCard(event)) handler(card->DragParam, card->DropParam);
}

}  // namespace

void DropHandCard::Describe(Fields<DropHandCard>& fields) {
    fields.Include<CardTarget>().Add("DropParam", &DropHandCard::DropParam);
}

void DropHandCard::OnPointerEnter(PointerEventData& event) {
    if (LiftedCard(event)) Highlight(true);
    Report(OnPointerEnterFun, event);
}

void DropHandCard::OnPointerExit(PointerEventData& event) {
    // Switched off without a check, since the card may be gone by now.
    Highlight(false);
    Report(OnPointerExitFun, event);
}

void DropHandCard::OnDrop(PointerEventData& event) {
    Highlight(false);
    Report(GetDropFun, event);
}
