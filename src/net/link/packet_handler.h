#pragma once

#include <memory>
#include <unordered_map>

#include "platform/base/bytes.h"

namespace KavoGame::Network {

/// Acts on the received messages of one id.
class PacketHandler {
public:
    explicit PacketHandler(std::uint16_t packetid) : packetid_(packetid) {}
    virtual ~PacketHandler() = default;

    std::uint16_t id() const { return packetid_; }
    virtual void OnMessage(engine::ByteView content) = 0;

private:
    std::uint16_t packetid_;
};

/// The handlers by message id.
class PacketHandlerFactory {
public:
    /// Replaces an earlier handler of that id.
    static void Register(std::shared_ptr<PacketHandler> handler);
    static void Process(std::uint16_t packetid, engine::ByteView content);

private:
    std::unordered_map<std::uint16_t, std::shared_ptr<PacketHandler>> handlers_;
};

}  // namespace KavoGame::Network
