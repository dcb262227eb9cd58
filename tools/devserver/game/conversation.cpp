/*
 * Numbers the packets to one client and keeps each until the client acknowledges it, so that
 * `Resume` can send the lost ones again over another connection.
 */
#include "devserver/game/conversation.h"

using KavoGame::Util::ProtobufSerializer;

namespace devserver {

void Conversation::Note(const PacketData& received) {
    m_Ack = received._head._seq;
    Forget(received._head._ack);
}

void Conversation::Forget(std::uint16_t ack) {
    while (!m_Unacknowledged.empty() && m_Unacknowledged.front().IsAcknowledgedBy(ack)) m_Unacknowledged.pop_front();
}

void Conversation::Send(std::uint16_t id, const Message& message) {
    NumberAndSend(PacketData({._id = id}, ProtobufSerializer::Serialize(message).value()));
}

// Raises `m_Seq` first, so the first packet is number 1. The packet is kept even when the peer is
// closed, for `Resume` to send.
void Conversation::NumberAndSend(PacketData packet) {
    packet._head._seq = ++m_Seq;
    packet._head._ack = m_Ack;
    m_Peer->Send(packet);
    m_Unacknowledged.push_back(std::move(packet));
}

void Conversation::Resume(PeerPtr peer, const PacketData& request, std::uint16_t answerId, const Message& answer) {
    if (peer != m_Peer) m_Peer->Close();
    m_Peer = std::move(peer);
    Forget(request._head._ack);
    // Taken out before the answer goes, so that they follow it under new numbers: with 4 and 5
    // missed and `m_Seq` at 5, the answer is 6 and they become 7 and 8.
    std::deque<PacketData> missed = std::exchange(m_Unacknowledged, {});

    Send(answerId, answer);
    m_Unacknowledged.clear();  // the next connection would get an answer of its own
    for (PacketData& packet : missed) NumberAndSend(std::move(packet));
}

}  // namespace devserver
