/*
 * Watches the link once a frame from a routine. The send and receive notices move the time stamps,
 * and Step compares these with the clock to ping or to give the link up. Start runs until Close is
 * called or the link reports its loss.
 */
#include "net/link/tcp_client_heart_beat.h"

#include "net/link/net.h"
#include "net/link/network_helper.h"
#include "net/wire/packet.pb.h"

using KavoGame::Util::NetworkHelper;

namespace KavoGame::Network {

Routine TcpClientHeartBeat::Start() {
    // The routine uses this object across frames, so it holds a reference of its own.
    const auto keepAlive = shared_from_this();
    Log::Info("心跳检测开始");
    // Both time stamps start at now, so the first ping is due after 10 seconds of quiet and not at
    // once.
    OnSendPacket();
    OnRecvPacket();
    const ScopedConnection drop = m_Net.OnDisconnectHandler.Connect([this] { OnDisconnect(); });

    while (!_closed) {
        Step();
        co_await NextFrame();
    }
    Log::Info("心跳检测结束");
}

void TcpClientHeartBeat::Step() {
    const std::uint64_t now = NetworkHelper::GetTickCount();
    // With nothing received since second 0, the ping leaves just after second 10 and the link is
    // dropped just after second 15.
    const bool isUnanswered = _status == Status::PING_REPLY_WAIT && _last_time_wait + kHeartBeatReplyTimeout < now;
    const bool isServerQuiet = _status == Status::PING_WAIT && _last_time_recv + kHeartBeatInterval < now;
    const bool isClientQuiet = _last_time_send + kHeartBeatInterval < now;
    if (isUnanswered) {
        m_Net.Disconnect();
        Close();
    } else if (isServerQuiet || isClientQuiet) {
        SendPing();
        _status = Status::PING_REPLY_WAIT;
        _last_time_wait = now;
    }
}

void TcpClientHeartBeat::SendPing() {
    const Packet::ClientPing& kPacketPing = Packet::ClientPing::default_instance();
    // Not kept for retransmission, as an old ping says nothing about a new connection.
    m_Net.Send(Packet::CLIENT_PING, kPacketPing, false);
}

void TcpClientHeartBeat::OnSendPacket() {
    _last_time_send = NetworkHelper::GetTickCount();
}

// Whatever is received counts as the answer, not just a reply to the ping.
void TcpClientHeartBeat::OnRecvPacket() {
    _last_time_recv = NetworkHelper::GetTickCount();
    _status = Status::PING_WAIT;
}

}  // namespace KavoGame::Network
