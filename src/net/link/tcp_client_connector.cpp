/*
 * Drives a client's connection attempts from a routine, polling once a frame so that the main
 * thread never blocks. One time stamp serves both the pause before an attempt and the attempt's
 * own time-out, and is set anew before each of these waits.
 */
#include "net/link/tcp_client_connector.h"

#include "net/link/network_helper.h"
#include "net/link/tcp_client.h"
#include "platform/base/log.h"
#include "platform/scene/routines/waits.h"

using namespace engine;
using KavoGame::Util::NetworkHelper;

namespace KavoGame::Network {

Routine TcpClientConnector::Connect() {
    // The pauses add up to 15 seconds and each attempt may wait 2, so an unresponsive server holds
    // the routine for about 25 seconds.
    for (const std::uint64_t pauseSeconds : _time_tryopen) {
        ++_times_tryopen;
        _last_time = NetworkHelper::GetTickCount();
        co_await WaitUntil([&] { return m_IsCanceled || HasWaited(pauseSeconds * 1000); });
        if (m_IsCanceled) co_return;
        co_await Attempt();
        if (Connected) co_return;
    }
}

Routine TcpClientConnector::Attempt() {
    Log::Info("第{0}次尝试连接...", _times_tryopen);
    if (!_client->ConnectAsync()) co_return;

    _last_time = NetworkHelper::GetTickCount();
    co_await NextFrame();
    co_await WaitUntil([&] { return m_IsCanceled || !_client->IsConnecting() || HasWaited(kConnectTimeout); });
    // A cancelled attempt must not touch the client. Connect then sees the flag at its next wait
    // and ends.
    if (m_IsCanceled) co_return;
    _client->OnConnectCallback();
    Connected = _client->Connected();
}

bool TcpClientConnector::HasWaited(std::uint64_t milliseconds) const {
    return NetworkHelper::GetTickCount() >= _last_time + milliseconds;
}

}  // namespace KavoGame::Network
