/*
 * Converts a packet between its bytes and its header and body. The header is three 16-bit
 * little-endian numbers, and whatever follows is the body.
 */
#include "net/wire/packet_data.h"

#include "net/wire/little_endian.h"
#include "platform/base/error.h"

using namespace engine;

namespace KavoGame::Network {

PacketHead PacketHead::ParseFromArray(ByteView data) {
    if (data.size() < Length) throw FormatError("a packet of {0} bytes is shorter than its header", data.size());
    // The offsets 0, 2 and 4 must keep the order in which ToArray writes the fields.
    return {ReadLittleEndian<std::uint16_t>(data, 0), ReadLittleEndian<std::uint16_t>(data, 2),
            ReadLittleEndian<std::uint16_t>(data, 4)};
}

Bytes PacketHead::ToArray() const {
    Bytes bytes;
    bytes.reserve(Length);
    for (const std::uint16_t field : {_id, _seq, _ack}) AppendLittleEndian(bytes, field);
    return bytes;
}

// The head is initialised first, so a short packet throws before the body's start is computed.
// Exactly six bytes give an empty body.
PacketData::PacketData(ByteView data)
    : _head(PacketHead::ParseFromArray(data)), _body(data.begin() + PacketHead::Length, data.end()) {}

Bytes PacketData::ToArray() const {
    Bytes bytes = _head.ToArray();
    bytes.insert(bytes.end(), _body.begin(), _body.end());
    return bytes;
}

}  // namespace KavoGame::Network
