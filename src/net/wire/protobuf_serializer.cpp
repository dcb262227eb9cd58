/*
 * Serializes messages and logs the ones that fail in either direction. Failure is reported as no
 * value because an empty byte array can be a valid message whose fields are all unset.
 */
#include "net/wire/protobuf_serializer.h"

#include <google/protobuf/message_lite.h>

#include "platform/base/log.h"

using namespace engine;

namespace KavoGame::Util {

std::optional<Bytes> ProtobufSerializer::Serialize(const google::protobuf::MessageLite& instance) {
    std::string bytes;
    if (instance.SerializeToString(&bytes)) return ToBytes(bytes);
    Log::Error("Protobuf serialize error {0} is too large", instance.GetTypeName());
    return std::nullopt;
}

// Taking the base type keeps the logging out of the header's template, which needs only a forward
// declaration.
void ProtobufSerializer::LogUnreadable(const google::protobuf::MessageLite& message,
                                       std::optional<std::uint16_t> packetid, const char* fault) {
    if (!packetid) return Log::Error("Protobuf deserialize error {0} {1}", message.GetTypeName(), fault);
    Log::Error("Protobuf deserialize error {0} of packet {1} {2}", message.GetTypeName(), *packetid, fault);
}

}  // namespace KavoGame::Util
