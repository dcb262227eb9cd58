/*
 * Keeps one table of handlers for the whole program and passes each message to the one registered
 * for its id. A message without a handler is logged and dropped.
 */
#include "net/link/packet_handler.h"

#include "platform/base/log.h"
#include "platform/base/single.h"

using namespace engine;

namespace KavoGame::Network {

void PacketHandlerFactory::Register(std::shared_ptr<PacketHandler> handler) {
    const std::uint16_t id = handler->id();
    Single<PacketHandlerFactory>().handlers_[id] = std::move(handler);
}

void PacketHandlerFactory::Process(std::uint16_t packetid, ByteView content) {
    const auto& handlers = Single<PacketHandlerFactory>().handlers_;
    const auto found = handlers.find(packetid);
    if (found == handlers.end()) return Log::Info("[消息处理]消息未处理，消息ID = {0}", packetid);
    // The copied pointer keeps the handler alive should it register a replacement for its own id
    // while it runs.
    const std::shared_ptr<PacketHandler> handler = found->second;
    handler->OnMessage(content);
}

}  // namespace KavoGame::Network
