#pragma once

#include "core/game_module.h"

/// The module that registers the packet handlers.
class MessageManager : public GameModule {
public:
    static std::shared_ptr<MessageManager> Instance();

    void OnStart() override;
};
