#pragma once

#include "platform/scene/common.h"

class Net;

namespace KavoGame::Network {

/// Pings a link that has gone quiet in either direction, and closes it when nothing answers.
class TcpClientHeartBeat : public std::enable_shared_from_this<TcpClientHeartBeat> {
public:
    explicit TcpClientHeartBeat(Net& net) : m_Net(net) {}

    /// To be run on the link's component.
    Routine Start();
    void Close() { _closed = true; }

    void OnSendPacket();
    void OnRecvPacket();

private:
    enum class Status { NONE, PING_WAIT, PING_REPLY_WAIT };

    static constexpr std::uint64_t kHeartBeatInterval = 10000;
    static constexpr std::uint64_t kHeartBeatReplyTimeout = 5000;

    void OnDisconnect() { _closed = true; }
    void Step();
    void SendPing();

    Net& m_Net;
    std::uint64_t _last_time_send = 0;
    std::uint64_t _last_time_recv = 0;
    std::uint64_t _last_time_wait = 0;
    bool _closed = false;
    Status _status = Status::NONE;
};

}  // namespace KavoGame::Network
