#pragma once

#include "net/wire/frame_codec.h"
#include "net/wire/packet_data.h"
#include "platform/os/descriptor.h"

namespace devserver {

using KavoGame::Network::PacketData;

/// One client's connection to a server. Nothing here blocks.
class Peer {
public:
    Peer(engine::Descriptor socket, engine::ByteView key) : m_Socket(std::move(socket)), m_Codec(key) {}

    void Send(const PacketData& packet) { SendRaw(m_Codec.PackPacket(packet.ToArray())); }
    /// Bytes as they are to travel.
    void SendRaw(engine::ByteView bytes);
    /// Sends what is still waiting, and gives the packets that have arrived.
    std::vector<PacketData> Exchange();

    bool IsOpen() const { return static_cast<bool>(m_Socket); }
    void Close() { m_Socket = engine::Descriptor(); }

private:
    void Flush();
    void Read();

    engine::Descriptor m_Socket;
    KavoGame::Network::FrameCodec m_Codec;
    engine::Bytes m_Unsent;
};

}  // namespace devserver
