/*
 * Gives derived targets a highlight to switch and callbacks to call; the base itself acts only
 * when it is enabled. A derived class takes over the described fields by including CardTarget in
 * its own Describe.
 */
#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/events/handlers.h"

/// What the drop target and the click target share: a highlight, and callbacks for a pointer that comes and goes.
class CardTarget : public Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
public:
    using Handler = engine::Action<const engine::LuaValue&, const engine::LuaValue&>;

    static void Describe(Fields<CardTarget>& fields) {
        fields.Add("receivingObject", &CardTarget::receivingObject)
            .Add("OnPointerEnterParam1", &CardTarget::OnPointerEnterParam1)
            .Add("OnPointerEnterParam2", &CardTarget::OnPointerEnterParam2)
            .Add("OnPointerExitParam1", &CardTarget::OnPointerExitParam1)
            .Add("OnPointerExitParam2", &CardTarget::OnPointerExitParam2);
    }

    // A target disabled under the pointer may have kept its highlight, so each enable starts with
    // it off.
    void OnEnabled() override { Highlight(false); }

    Ref<GameObject> receivingObject;  // the highlight
    Handler OnPointerEnterFun;
    int OnPointerEnterParam1 = 0;
    int OnPointerEnterParam2 = 0;
    Handler OnPointerExitFun;
    int OnPointerExitParam1 = 0;
    int OnPointerExitParam2 = 0;

protected:
    void Highlight(bool isShown) const {
        // The highlight object is optional.
        if (receivingObject) receivingObject->SetActive(isShown);
    }
};
