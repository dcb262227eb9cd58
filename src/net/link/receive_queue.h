#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

#include "platform/base/bytes.h"

namespace KavoGame::Network {

/// Hands packet contents from the receive thread to the main thread, and holds the first back while too many wait.
class ReceiveQueue {
public:
    static constexpr size_t kMaxWaitingBytes = 64 << 20;

    /// Returns once there is room for more, or a stop is asked for.
    void Push(engine::Bytes content, std::stop_token stop);
    std::optional<engine::Bytes> Pop();
    size_t Count() const;

private:
    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Shrunk;
    std::deque<engine::Bytes> m_Contents;
    size_t m_WaitingBytes = 0;
};

}  // namespace KavoGame::Network
