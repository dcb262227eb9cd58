/*
 * Accepts clients on a loopback port and passes their packets to `OnPacket` of the derived server.
 * Each `Poll` takes new connections, exchanges bytes with every peer, serves the packets in order,
 * and last forgets the closed peers. The sockets do not block, so one thread can serve them all.
 */
#include "devserver/game/packet_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <system_error>

using namespace engine;

namespace devserver {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void SwitchOn(const Descriptor& socket, int level, int option) {
    const int isOn = 1;
    setsockopt(socket.Number(), level, option, &isOn, sizeof isOn);
}

}  // namespace

PacketServer::PacketServer(std::string key, int port) : m_Key(std::move(key)), m_Port(port) {
    // Checked before the port is opened, so a bad key fails at the start and not at the first
    // client.
    KavoGame::Network::Crypt::CheckKey(AsBytes(m_Key));
    Listen();
}

void PacketServer::Listen() {
    Descriptor listener(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    // Must precede `bind`. It lets `Listen` take the port again while old connections on it linger
    // in TIME_WAIT.
    SwitchOn(listener, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(m_Port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener.Number(), name, size) != 0 || listen(listener.Number(), SOMAXCONN) != 0) {
        throw Error("cannot listen on port {0}: {1}", m_Port, std::generic_category().message(errno));
    }
    // For port 0 this reads the number that the system chose, say 40123. `m_Port` keeps it, so a
    // later `Listen` takes the same one.
    getsockname(listener.Number(), name, &size);
    m_Port = ntohs(address.sin_port);
    m_Listener = std::move(listener);
}

void PacketServer::Accept() {
    // After `StopListening` the listener is empty, so nobody new is accepted while the existing
    // peers are still served.
    while (m_Listener) {
        Descriptor socket(accept4(m_Listener.Number(), nullptr, nullptr, kSocketFlags));
        if (!socket) return;
        SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        m_Peers.push_back(std::make_shared<Peer>(std::move(socket), AsBytes(m_Key)));
    }
}

void PacketServer::Poll() {
    Accept();
    for (const PeerPtr& peer : m_Peers) {
        for (const PacketData& packet : peer->Exchange()) {
            Received.Fire(packet);
            RunGuarded("serving a packet", [&] { OnPacket(peer, packet); });
        }
    }
    // Left until after the loop, since a handler may close any peer, as a resumed conversation
    // does with its old one, and erasing would upset the iteration.
    std::erase_if(m_Peers, [](const PeerPtr& peer) { return !peer->IsOpen(); });
}

void PacketServer::DropConnections() {
    for (const PeerPtr& peer : m_Peers) peer->Close();
}

void PacketServer::Answer(Peer& peer, const PacketData& request, std::uint16_t id, const Message& message) {
    // Number 1, as the first packet of a conversation would have, acknowledging the request.
    const PacketData answer({id, 1, request._head._seq},
                            KavoGame::Util::ProtobufSerializer::Serialize(message).value());
    peer.Send(answer);
}

}  // namespace devserver
