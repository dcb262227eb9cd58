#pragma once

#include "platform/base/bytes.h"

namespace KavoGame::Network {

/// What stands before every message.
struct PacketHead {
    static constexpr size_t Length = 6;

    /// Throws for fewer bytes than a header has.
    static PacketHead ParseFromArray(engine::ByteView data);
    engine::Bytes ToArray() const;

    std::uint16_t _id = 0;
    std::uint16_t _seq = 0;
    std::uint16_t _ack = 0;  // the sequence number of the last packet that the sender received
};

/// A header and a protobuf message: the content of one frame.
struct PacketData {
    PacketData(PacketHead head, engine::Bytes body) : _head(head), _body(std::move(body)) {}
    /// Throws for fewer bytes than a header has.
    explicit PacketData(engine::ByteView data);

    size_t Length() const { return PacketHead::Length + _body.size(); }
    engine::Bytes ToArray() const;
    /// Whether a peer that sends `ack` has this packet. The numbers wrap, so half of their range counts as the past.
    bool IsAcknowledgedBy(std::uint16_t ack) const { return static_cast<std::uint16_t>(ack - _head._seq) < 0x8000; }

    PacketHead _head;
    engine::Bytes _body;
};

}  // namespace KavoGame::Network
