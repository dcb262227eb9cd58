#pragma once

#include "widgets/cards/card_target.h"

/// Where a lifted `DragHandCard` can be dropped. Its callbacks get the card's two values, not its own.
class DropHandCard : public CardTarget, public engine::DropHandler {
public:
    static void Describe(Fields<DropHandCard>& fields);

    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void OnDrop(engine::PointerEventData& event) override;

    Handler GetDropFun;
    int DropParam = 0;  // kept for scripts
};
