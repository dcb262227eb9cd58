#pragma once

#include <deque>

#include "devserver/game/packet_server.h"

namespace devserver {

/// The server's half of the numbering with one client, which outlasts a lost connection.
class Conversation {
public:
    /// `first` is the packet that opened it.
    Conversation(PeerPtr peer, const PacketData& first) : m_Peer(std::move(peer)), m_Ack(first._head._seq) {}

    bool IsOn(const PeerPtr& peer) const { return m_Peer == peer; }
    void Note(const PacketData& received);
    void Send(std::uint16_t id, const Message& message);

    /// Goes on over a new connection: answers the `request` that opened it, which takes no number, and then sends
    /// again what the client has missed.
    void Resume(PeerPtr peer, const PacketData& request, std::uint16_t answerId, const Message& answer);

private:
    void Forget(std::uint16_t ack);
    void NumberAndSend(PacketData packet);

    PeerPtr m_Peer;
    std::uint16_t m_Seq = 0;
    std::uint16_t m_Ack;
    std::deque<PacketData> m_Unacknowledged;
};

}  // namespace devserver
