#pragma once

#include "widgets/cards/card_target.h"

/// A card whose click also reaches everything beneath it.
class ClickHandCard : public CardTarget,
                      public engine::PointerClickHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
public:
    static void Describe(Fields<ClickHandCard>& fields);

    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;
    // Taking the press keeps it from the controls around the card.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

    Handler OnPointerClickFun;
    int OnPointerClickParam1 = 0;
    int OnPointerClickParam2 = 0;

private:
    std::vector<Ref<GameObject>> ObjectsBeneath(Vector2 point) const;

    bool m_IsPassing = false;
};
