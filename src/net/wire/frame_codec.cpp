/*
 * Builds frames from a four-byte prefix and a content that may be compressed, and enciphers both
 * together. On the way back, Feed deciphers and stores bytes, and NextPacket is called until it
 * returns nothing. Both directions are continuous keystreams, so frames must be sent in the order
 * they were packed and bytes fed in the order they arrived.
 */
#include "net/wire/frame_codec.h"

#include "net/wire/compression.h"
#include "net/wire/little_endian.h"
#include "platform/base/log.h"

using namespace engine;

namespace KavoGame::Network {

bool FrameCodec::Fits(ByteView content) {
    // Half the limit leaves ample room for zlib's small overhead, so only larger contents are
    // compressed just to measure them.
    const bool surelyFits = content.size() <= PACKET_MASK / 2;
    return surelyFits || Compress(content).size() <= PACKET_MASK;
}

Bytes FrameCodec::PackPacket(ByteView content) {
    const bool isZipped = _compress && content.size() > PACKET_ZIP_MIN;
    const Bytes zipped = isZipped ? Compress(content) : Bytes();
    const ByteView data = isZipped ? ByteView(zipped) : content;
    if (data.size() > PACKET_MASK) throw Error("a packet of {0} bytes is too long for a frame", data.size());

    Bytes frame;
    frame.reserve(PH_LEN + data.size());
    // The length and the zip flag share one number: 300 compressed bytes give 0x4000012C.
    AppendLittleEndian<std::uint32_t>(frame, data.size() | (isZipped ? PACKET_ZIP : 0));
    frame.insert(frame.end(), data.begin(), data.end());
    _crypt.Encrypt(frame);
    return frame;
}

void FrameCodec::Feed(ByteView bytes) {
    m_Received.erase(m_Received.begin(), m_Received.begin() + std::exchange(m_ReadPosition, 0));
    m_Received.insert(m_Received.end(), bytes.begin(), bytes.end());
    // Only the new bytes are deciphered, since older ones already were and the keystream must
    // advance once per byte.
    _crypt.Decrpty(std::span(m_Received).last(bytes.size()));
}

std::optional<Bytes> FrameCodec::NextPacket() {
    while (true) {
        const ByteView unread = ByteView(m_Received).subspan(m_ReadPosition);
        if (unread.size() < PH_LEN) return std::nullopt;
        const auto prefix = ReadLittleEndian<std::uint32_t>(unread, 0);
        const size_t length = prefix & PACKET_MASK;
        if (unread.size() < PH_LEN + length) return std::nullopt;

        // Moving on before unpacking is what lets the loop pass over a bad frame instead of
        // meeting it again.
        m_ReadPosition += PH_LEN + length;
        try {
            return UnpackPacket(prefix, unread.subspan(PH_LEN, length));
        } catch (const FormatError& error) {
            Log::Error("A frame is dropped: {0}", error.what());
        }
    }
}

Bytes FrameCodec::UnpackPacket(std::uint32_t prefix, ByteView data) {
    return prefix & PACKET_ZIP ? Uncompress(data) : Bytes(data.begin(), data.end());
}

}  // namespace KavoGame::Network
