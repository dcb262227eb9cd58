#pragma once

#include "devserver/game/game_server.h"
#include "devserver/game/login_server.h"

namespace devserver {

/// A login server and a game server that share their accounts. Port 0 takes a free one.
struct DevServers {
    explicit DevServers(const std::string& key, int loginPort = 0, int gamePort = 0)
        : login(accounts, key, loginPort), game(accounts, key, gamePort) {}

    /// Serves what has arrived, and returns at once.
    void Poll() {
        login.Poll();
        game.Poll();
    }

    Accounts accounts;
    LoginServer login;
    GameServer game;
};

}  // namespace devserver
