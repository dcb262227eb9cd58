/*
 * Holds a listening TCP socket that the kernel serves alone: handshakes finish without the
 * program, and connections wait in the queue until `WasReached` takes one. The constructor picks
 * the address family from the text and lets the system choose the port, which the URLs and
 * `ConnectVia` then use. A connection made by `ConnectVia` counts for `WasReached` too.
 */
#include "support/http/silent_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/format.h"

SilentListener::SilentListener(std::string address, Binding binding) : m_Address(std::move(address)) {
    sockaddr_in6 ipv6 = {.sin6_family = AF_INET6};
    sockaddr_in ipv4 = {.sin_family = AF_INET};
    const bool isIpv6 = inet_pton(AF_INET6, m_Address.c_str(), &ipv6.sin6_addr) == 1;
    if (!isIpv6 && inet_pton(AF_INET, m_Address.c_str(), &ipv4.sin_addr) != 1)
        throw engine::Error("{0} is no address to listen on", m_Address);
    auto* bound = isIpv6 ? reinterpret_cast<sockaddr*>(&ipv6) : reinterpret_cast<sockaddr*>(&ipv4);
    socklen_t size = isIpv6 ? sizeof ipv6 : sizeof ipv4;
    // Non-blocking, so that `accept` in `WasReached` returns at once when the queue is empty.
    m_Socket = socket(isIpv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    constexpr int kOn = 1;
    // Has to come before `bind`, which would otherwise refuse an address that no interface holds.
    if (binding == Binding::Transparent && setsockopt(m_Socket, SOL_IP, IP_TRANSPARENT, &kOn, sizeof kOn) != 0)
        throw engine::Error("{0} cannot be listened on transparently", m_Address);
    if (m_Socket < 0 || bind(m_Socket, bound, size) != 0 || listen(m_Socket, 1) != 0)
        throw engine::Error("cannot listen on {0}", m_Address);
    // The port was 0 at `bind`, so the system chose a free one; this reads it back into the
    // structure that `bound` points to.
    getsockname(m_Socket, bound, &size);
    m_Port = ntohs(isIpv6 ? ipv6.sin6_port : ipv4.sin_port);
}

SilentListener::~SilentListener() {
    close(m_Socket);
}

std::string SilentListener::Url(std::string_view path) const {
    return UrlVia(m_Address, path);
}

std::string SilentListener::UrlVia(std::string_view address, std::string_view path) const {
    const bool isIpv6 = address.find(':') != std::string_view::npos;
    return engine::Format(isIpv6 ? "http://[{0}]:{1}{2}" : "http://{0}:{1}{2}", address, m_Port, path);
}

bool SilentListener::ConnectVia(std::string_view address) const {
    const std::string host(address);
    sockaddr_in6 ipv6 = {.sin6_family = AF_INET6, .sin6_port = htons(m_Port)};
    sockaddr_in ipv4 = {.sin_family = AF_INET, .sin_port = htons(m_Port)};
    const bool isIpv6 = inet_pton(AF_INET6, host.c_str(), &ipv6.sin6_addr) == 1;
    if (!isIpv6 && inet_pton(AF_INET, host.c_str(), &ipv4.sin_addr) != 1) return false;
    const int connection = socket(isIpv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Where nothing answers, a connect waits for its last resend: some two minutes.
    constexpr timeval kMostWait = {.tv_sec = 5, .tv_usec = 0};
    // On Linux the send timeout bounds a blocking `connect` as well.
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kMostWait, sizeof kMostWait);
    const auto* target = isIpv6 ? reinterpret_cast<const sockaddr*>(&ipv6) : reinterpret_cast<const sockaddr*>(&ipv4);
    const bool isTaken = connect(connection, target, isIpv6 ? sizeof ipv6 : sizeof ipv4) == 0;
    close(connection);
    return isTaken;
}

bool SilentListener::WasReached() const {
    // Each call takes one connection off the queue, so two waiting ones give true twice.
    const int connection = accept(m_Socket, nullptr, nullptr);
    if (connection >= 0) close(connection);
    return connection >= 0;
}
