#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/bytes.h"

namespace google::protobuf {
class MessageLite;
}

namespace KavoGame::Util {

/// Turns the messages of packet.proto into bytes and back. A failure is logged and gives none.
class ProtobufSerializer {
public:
    static std::optional<engine::Bytes> Serialize(const google::protobuf::MessageLite& instance);

    /// A result code or a reason outside its enumeration fails the whole message. The log names the packet's id when
    /// one is given.
    template <class Message>
    static std::optional<Message> Deserialize(engine::ByteView data, std::optional<std::uint16_t> packetid = {}) {
        Message message;
        if (!message.ParseFromArray(data.data(), static_cast<int>(data.size()))) {
            LogUnreadable(message, packetid, "is malformed");
        } else if (!HasKnownCode(message)) {
            LogUnreadable(message, packetid, "has an unknown code");
        } else {
            return message;
        }
        return std::nullopt;
    }

private:
    template <class Message>
    static bool HasKnownCode(const Message& message) {
        if constexpr (requires { message.errcode(); }) return Message::ErrorCode_IsValid(message.errcode());
        if constexpr (requires { message.reason(); }) return Message::Reason_IsValid(message.reason());
        return true;
    }

    static void LogUnreadable(const google::protobuf::MessageLite& message, std::optional<std::uint16_t> packetid,
                              const char* fault);
};

}  // namespace KavoGame::Util
