#pragma once

#include "core/framework/command.h"

/// Puts the managers on the object "GameManager".
class StartUpCommand : public ControllerCommand {
public:
    void Execute(IMessage& message) override;
};
