/*
 * Each click fires a signal without arguments, so listeners never see the event data.
 */
#pragma once

#include "platform/scene/common.h"
#include "platform/ui/events/handlers.h"

/// Reports clicks on its object.
class PointerTrigger : public Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { OnClick.Fire(); }

    Signal<> OnClick;
};
