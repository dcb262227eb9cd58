#pragma once

#include "devserver/game/accounts.h"
#include "devserver/game/packet_server.h"

namespace devserver {

/// Gives tokens for passwords and for any channel login, and lists an account's roles.
class LoginServer : public PacketServer {
public:
    LoginServer(Accounts& accounts, std::string key, int port)
        : PacketServer(std::move(key), port), m_Accounts(accounts) {}

private:
    void OnPacket(const PeerPtr& peer, const PacketData& packet) override;

    Accounts& m_Accounts;
};

}  // namespace devserver
