#pragma once

#include "core/framework/base.h"
#include "core/framework/message.h"

/// The base of the components that hear the dispatcher's messages.
class View : public Base, public IView {
public:
    void OnMessage(IMessage&) override {}
};
