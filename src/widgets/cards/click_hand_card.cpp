/*
 * Passes a click on the card down to the objects under it, then calls the card's own callback. A
 * raycast at the click's position finds the objects, which get a submit or a click according to
 * what they handle, and a flag stops the click from going round in circles.
 */
#include "widgets/cards/click_hand_card.h"

#include "platform/base/scope_exit.h"
#include "platform/ui/events/events.h"
#include "platform/ui/events/raycaster.h"

using namespace engine;

namespace {

const RegisterComponent<ClickHandCard> kClickHandCardType("ClickHandCard");

}  // namespace

void ClickHandCard::Describe(Fields<ClickHandCard>& fields) {
    fields.Include<CardTarget>()
        .Add("OnPointerClickParam1", &ClickHandCard::OnPointerClickParam1)
        .Add("OnPointerClickParam2", &ClickHandCard::OnPointerClickParam2);
}

void ClickHandCard::OnPointerEnter(PointerEventData&) {
    Highlight(true);
    OnPointerEnterFun(OnPointerEnterParam1, OnPointerEnterParam2);
}

void ClickHandCard::OnPointerExit(PointerEventData&) {
    Highlight(false);
    OnPointerExitFun(OnPointerExitParam1, OnPointerExitParam2);
}

// Takes the hits that come after the card's own: hits A, card, B, C give B and C. If the ray does
// not hit the card, the list is empty.
std::vector<Ref<GameObject>> ClickHandCard::ObjectsBeneath(Vector2 point) const {
    std::vector<Ref<GameObject>> objects;
    bool isBeneath = false;
    for (const RaycastResult& hit : Raycaster::RaycastAll(point)) {
        if (isBeneath) objects.push_back(hit.gameObject);
        isBeneath = isBeneath || hit.gameObject == &gameObject();
    }
    return objects;
}

void ClickHandCard::OnPointerClick(PointerEventData& event) {
    // A component beneath that passes clicks on sends this one back.
    if (std::exchange(m_IsPassing, true)) return;
    // Made after the check above, so a nested call that returns there leaves the flag set for the
    // outer one.
    const ScopeExit finish([this] { m_IsPassing = false; });

    // A control that takes both, such as a button or a toggle, would act twice: it gets only the click.
    const std::vector<Ref<GameObject>> beneath = ObjectsBeneath(event.position);
    for (const auto& object : beneath) {
        if (!Events::CanHandle<PointerClickHandler>(object)) Events::Send(object, &SubmitHandler::OnSubmit, event);
    }
    for (const auto& object : beneath) Events::Send(object, &PointerClickHandler::OnPointerClick, event);
    OnPointerClickFun(OnPointerClickParam1, OnPointerClickParam2);
}
