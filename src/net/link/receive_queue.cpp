/*
 * Passes contents between two threads under one mutex, first in, first out, and limits them by
 * memory instead of by number.
 */
#include "net/link/receive_queue.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

/// An empty content takes memory too.
size_t Weight(const Bytes& content) {
    return sizeof content + content.size();
}

}  // namespace

void ReceiveQueue::Push(Bytes content, std::stop_token stop) {
    std::unique_lock lock(m_Mutex);
    // The weight is taken before the move empties the content. Pop subtracts the same weight, so
    // the sum returns to 0 with an empty queue.
    m_WaitingBytes += Weight(content);
    m_Contents.push_back(std::move(content));
    // The content is already queued when the wait begins, so even one above the limit gets
    // through, and a stop loses nothing.
    m_Shrunk.wait(lock, stop, [this] { return m_WaitingBytes < kMaxWaitingBytes; });
}

std::optional<Bytes> ReceiveQueue::Pop() {
    const std::lock_guard lock(m_Mutex);
    if (m_Contents.empty()) return std::nullopt;
    Bytes content = std::move(m_Contents.front());
    m_Contents.pop_front();
    m_WaitingBytes -= Weight(content);
    m_Shrunk.notify_one();
    return content;
}

size_t ReceiveQueue::Count() const {
    const std::lock_guard lock(m_Mutex);
    return m_Contents.size();
}

}  // namespace KavoGame::Network
