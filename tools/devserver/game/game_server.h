#pragma once

#include <list>

#include "devserver/game/accounts.h"
#include "devserver/game/conversation.h"

namespace devserver {

/// Takes tokens, queues the players, keeps their roles, gives each a few values, and echoes script calls. It never
/// closes after an answer, which a client would take for a network failure.
class GameServer : public PacketServer {
public:
    GameServer(Accounts& accounts, std::string key, int port)
        : PacketServer(std::move(key), port), m_Accounts(accounts) {}

    /// To every player, also those whose connection is lost for now.
    void Broadcast(std::uint16_t id, const Message& message);

    /// The place at which a player joins the queue. Each request for the place moves them up by one.
    int queueLength = 0;
    bool isOverloaded = false;
    /// Answers every request for the role list with a failure.
    bool isListingRefused = false;

private:
    struct Session {
        Conversation conversation;
        Account& account;
        int zone;
        int placeInQueue;
    };

    void OnPacket(const PeerPtr& peer, const PacketData& packet) override;
    void Serve(Session& session, const PacketData& packet);
    void VerifyToken(const PeerPtr& peer, const PacketData& packet);
    void EndSession(Session& session, int reason);

    static void TellPlaceInQueue(Session& session);
    void ListRoles(Session& session) const;
    void CreateRole(Session& session, const PacketData& packet);
    static void RemoveRole(Session& session, const PacketData& packet);
    static void EnterRole(Session& session, const PacketData& packet);

    Accounts& m_Accounts;
    std::list<Session> m_Sessions;
};

}  // namespace devserver
