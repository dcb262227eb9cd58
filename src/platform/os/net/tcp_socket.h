#pragma once

#include <memory>
#include <string>

#include "platform/base/bytes.h"

namespace engine {

/// One outgoing TCP connection with no-delay set. Only `Receive` blocks, and every method is safe on any thread.
class TcpSocket {
public:
    enum class State { Connecting, Connected, Failed, Closed };

    /// Starts to resolve `host` and to try each of its addresses, IPv4 and IPv6 alike.
    TcpSocket(std::string host, int port);
    /// Closes. Join a thread that may be in `Receive` first.
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// `Closed` also once the peer has ended the stream.
    State GetState() const;
    /// Why the state is `Failed`.
    std::string ErrorText() const;

    /// Queues the bytes behind those sent before. False when the connection is over.
    bool Send(ByteView bytes);
    /// Waits for bytes and returns how many were put into `buffer`, which must not be empty. 0 means that the
    /// connection is over, or not made yet.
    size_t Receive(std::span<std::uint8_t> buffer);

    /// Wakes a waiting `Receive` and gives up a connect under way. What was sent before still leaves.
    void Close();

private:
    class Link;
    std::shared_ptr<Link> m_Link;  // shared with the thread that connects and sends, which may outlive this object
};

}  // namespace engine
