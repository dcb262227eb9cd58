#pragma once

#include "devserver/game/peer.h"
#include "net/wire/protobuf_serializer.h"
#include "platform/base/signal.h"

namespace devserver {

using Message = google::protobuf::MessageLite;
using PeerPtr = std::shared_ptr<Peer>;

/// Listens on loopback and exchanges packets with its clients. It has no thread, and works only inside `Poll`.
class PacketServer {
public:
    /// Port 0 takes a free one. Throws when the port is in use or the key has the wrong size.
    PacketServer(std::string key, int port);
    virtual ~PacketServer() = default;

    int GetPort() const { return m_Port; }
    std::string GetUrl() const { return "127.0.0.1:" + std::to_string(m_Port); }
    const std::vector<PeerPtr>& GetPeers() const { return m_Peers; }

    void Poll();

    /// Connects are refused until `Listen`, which takes the same port again.
    void StopListening() { m_Listener = engine::Descriptor(); }
    void Listen();
    void DropConnections();

    /// Fires before the server acts on the packet.
    engine::Signal<const PacketData&> Received;

protected:
    virtual void OnPacket(const PeerPtr& /*peer*/, const PacketData& /*packet*/) {}

    /// Throws for a body that is no such message.
    template <class Request>
    static Request Read(const PacketData& packet) {
        return KavoGame::Util::ProtobufSerializer::Deserialize<Request>(packet._body).value();
    }
    /// For the first answer on a connection that holds no longer conversation.
    static void Answer(Peer& peer, const PacketData& request, std::uint16_t id, const Message& message);

private:
    void Accept();

    std::string m_Key;
    int m_Port;
    engine::Descriptor m_Listener;
    std::vector<PeerPtr> m_Peers;
};

}  // namespace devserver
