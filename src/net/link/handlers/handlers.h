#pragma once

#include "net/link/packet_handler.h"
#include "net/wire/protobuf_serializer.h"

/// The answers to signing in, the queue and the logout.
void RegisterLoginHandlers();
/// Listing, creating, removing and entering roles.
void RegisterRoleHandlers();
/// What arrives during play.
void RegisterGameHandlers();

/// Gives the messages of that id to `handle`. A body that does not parse is logged with the id. An answer that does
/// not parse is handled as its unknown error, so that whatever waits for it ends, and the rest go no further.
template <class Message>
void RegisterHandler(std::uint16_t id, void (*handle)(const Message&)) {
    struct Handler : KavoGame::Network::PacketHandler {
        Handler(std::uint16_t id, void (*handle)(const Message&)) : PacketHandler(id), handle(handle) {}

        void OnMessage(engine::ByteView content) override {
            if (const auto message = KavoGame::Util::ProtobufSerializer::Deserialize<Message>(content, id())) {
                handle(*message);
            } else if constexpr (requires { Message::UNKNOWN_ERROR; }) {
                Message unreadable;
                unreadable.set_errcode(Message::UNKNOWN_ERROR);
                handle(unreadable);
            }
        }

        void (*handle)(const Message&);
    };
    KavoGame::Network::PacketHandlerFactory::Register(std::make_shared<Handler>(id, handle));
}
