#pragma once

#include <memory>

#include "platform/scene/routines/routine.h"

namespace KavoGame::Network {

class TcpClient;

/// Tries up to five times to connect a client, with growing pauses.
class TcpClientConnector {
public:
    explicit TcpClientConnector(std::shared_ptr<TcpClient> client) : _client(std::move(client)) {}

    /// An attempt takes at least a frame.
    engine::Routine Connect();
    /// The routine ends at its next step, and leaves the client alone.
    void Cancel() { m_IsCanceled = true; }
    bool IsCanceled() const { return m_IsCanceled; }

    bool Connected = false;

private:
    static constexpr std::uint64_t kConnectTimeout = 2000;
    static constexpr std::uint64_t _time_tryopen[] = {0, 1, 2, 4, 8};  // the seconds before each attempt

    engine::Routine Attempt();
    bool HasWaited(std::uint64_t milliseconds) const;

    std::shared_ptr<TcpClient> _client;
    std::uint64_t _last_time = 0;
    int _times_tryopen = 0;
    bool m_IsCanceled = false;
};

}  // namespace KavoGame::Network
