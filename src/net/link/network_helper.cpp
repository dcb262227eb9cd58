/*
 * Reads the clock that the link's time-outs are measured with, and writes packets to the log for
 * debugging. Each print method parses the header from the same bytes that it then dumps, so the
 * data must start with a packet header. The header's numbers are logged for every message; only
 * the dump of the bytes depends on the id.
 */
#include "net/link/network_helper.h"

#include "net/wire/packet.pb.h"
#include "net/wire/packet_data.h"
#include "platform/base/log.h"
#include "platform/os/clocks.h"

using namespace engine;
using KavoGame::Network::PacketHead;

namespace KavoGame::Util {
namespace {

// A message that comes to carry a password or a token must be added here, or its bytes reach the
// log.
constexpr int kIdsWithSecrets[] = {Packet::LOGIN_REQ, Packet::LOGIN_REP, Packet::TOKEN_LOGIN_REQ,
                                   Packet::LOGINROLES_REQ};

std::string Now() {
    return Clocks::LocalNow().ToString("yyyy-MM-dd HH:mm:ss.ffff");
}

std::string Dump(const PacketHead& head, ByteView data) {
    if (std::ranges::count(kIdsWithSecrets, head._id)) return Format("({0} bytes withheld)", data.size());
    std::string text;
    // Two hex digits and a space for each byte: 10 and 255 give "0A FF ".
    for (const std::uint8_t byte : data) text += Format("{0:X2} ", byte);
    return text;
}

}  // namespace

std::uint64_t NetworkHelper::GetTickCount() {
    return Clocks::EpochMilliseconds();
}

void NetworkHelper::PrintDataSend(ByteView data) {
    const PacketHead head = PacketHead::ParseFromArray(data);
    Log::Info("{0}：[消息发送]，消息ID:{1}, 消息序号:{2}, 确认序号:{3}", Now(), head._id, head._seq, head._ack);
    Log::Info("{0}：[发送数据], 长度:{1}, 内容:{2}", Now(), data.size(), Dump(head, data));
}

void NetworkHelper::PrintDataRecv(ByteView data) {
    const PacketHead head = PacketHead::ParseFromArray(data);
    Log::Info("{0}：[消息接收], 消息ID:{1}, 消息序号:{2}, 确认序号:{3}", Now(), head._id, head._seq, head._ack);
    Log::Info("{0}：[接收数据], 内容:{1}", Now(), Dump(head, data));
}

}  // namespace KavoGame::Util
