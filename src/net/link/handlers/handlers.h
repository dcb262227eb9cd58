#pragma once

#include "net/link/packet_handler.h"
#include "net/wire/protobuf_serializer.h"

/// The answers to signing in, the queue and the logout.
void RegisterLoginHandlers();
/// Listing, creating, removing and entering roles.
void RegisterRoleHandlers();
/// What arrives during play.
void RegisterGameHandlers();

/// Gives the messages of that id to `handle`. A body that does not parse is logged and goes no further.
template <class Message>
void RegisterHandler(std::uint16_t id, void (*handle)(const Message&)) {
    struct Handler : KavoGame::Network::PacketHandler {
        Handler(std::uint16_t id, void (*handle)(const Message&)) : PacketHandler(id), handle(handle) {}

        void OnMessage(engine::ByteView content) override {
            if (const auto message = KavoGame::Util::ProtobufSerializer::Deserialize<Message>(content))
                handle(*message);
        }

        void (*handle)(const Message&);
    };
    KavoGame::Network::PacketHandlerFactory::Register(std::make_shared<Handler>(id, handle));
}
