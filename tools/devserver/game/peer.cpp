#include "devserver/game/peer.h"

#include <sys/socket.h>

#include "platform/base/log.h"

using namespace engine;

namespace devserver {
namespace {

constexpr size_t kReadSize = 64 << 10;

}  // namespace

void Peer::SendRaw(ByteView bytes) {
    m_Unsent.insert(m_Unsent.end(), bytes.begin(), bytes.end());
    Flush();
}

void Peer::Flush() {
    if (!IsOpen() || m_Unsent.empty()) return;
    // A failure is left for the next read to find, behind the bytes that the client sent before it went.
    const ssize_t count = send(m_Socket.Number(), m_Unsent.data(), m_Unsent.size(), MSG_NOSIGNAL);
    if (count > 0) m_Unsent.erase(m_Unsent.begin(), m_Unsent.begin() + count);
}

void Peer::Read() {
    std::uint8_t buffer[kReadSize];
    const ssize_t count = recv(m_Socket.Number(), buffer, sizeof buffer, 0);
    if (count > 0) {
        m_Codec.Feed(ByteView(buffer, count));
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
        Close();
    }
}

std::vector<PacketData> Peer::Exchange() {
    std::vector<PacketData> packets;
    if (!IsOpen()) return packets;
    Flush();
    Read();
    while (const auto content = m_Codec.NextPacket()) {
        RunGuarded("reading a packet", [&] { packets.emplace_back(*content); });
    }
    return packets;
}

}  // namespace devserver
