#pragma once

#include <optional>

#include "net/wire/crypt.h"

namespace KavoGame::Network {

/// Turns packet contents into the enciphered frames of one connection, and its received bytes back into contents. One
/// thread may pack while another unpacks.
class FrameCodec {
public:
    static constexpr size_t PH_LEN = 4;
    static constexpr size_t PACKET_ZIP_MIN = 128;
    static constexpr std::uint32_t PACKET_ZIP = 0x40000000;
    static constexpr std::uint32_t PACKET_MASK = 0xFFFF;

    /// Throws for a key of the wrong size.
    explicit FrameCodec(engine::ByteView key, bool compress = true) : _crypt(key), _compress(compress) {}

    /// Whether one frame can carry the content, once it is compressed.
    static bool Fits(engine::ByteView content);
    /// Throws for a content that does not fit, and has then used no keystream.
    engine::Bytes PackPacket(engine::ByteView content);

    /// Takes received bytes, however the stream was cut.
    void Feed(engine::ByteView bytes);
    /// The content of the next frame that has arrived whole. One that does not inflate is logged and passed over.
    std::optional<engine::Bytes> NextPacket();

private:
    static engine::Bytes UnpackPacket(std::uint32_t prefix, engine::ByteView data);

    Crypt _crypt;
    bool _compress;
    engine::Bytes m_Received;  // deciphered
    size_t m_ReadPosition = 0;
};

}  // namespace KavoGame::Network
