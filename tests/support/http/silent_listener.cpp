#include "support/http/silent_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/format.h"

SilentListener::SilentListener(std::string address) : m_Address(std::move(address)) {
    sockaddr_in6 ipv6 = {.sin6_family = AF_INET6};
    sockaddr_in ipv4 = {.sin_family = AF_INET};
    const bool isIpv6 = inet_pton(AF_INET6, m_Address.c_str(), &ipv6.sin6_addr) == 1;
    if (!isIpv6 && inet_pton(AF_INET, m_Address.c_str(), &ipv4.sin_addr) != 1)
        throw engine::Error("{0} is no address to listen on", m_Address);
    auto* bound = isIpv6 ? reinterpret_cast<sockaddr*>(&ipv6) : reinterpret_cast<sockaddr*>(&ipv4);
    socklen_t size = isIpv6 ? sizeof ipv6 : sizeof ipv4;
    m_Socket = socket(isIpv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_Socket < 0 || bind(m_Socket, bound, size) != 0 || listen(m_Socket, 1) != 0)
        throw engine::Error("cannot listen on {0}", m_Address);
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

bool SilentListener::WasReached() const {
    const int connection = accept(m_Socket, nullptr, nullptr);
    if (connection >= 0) close(connection);
    return connection >= 0;
}
