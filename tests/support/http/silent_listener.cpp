#include "support/http/silent_listener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/format.h"

SilentListener::SilentListener() : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size);
    listen(m_Socket, 1);
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_Port = ntohs(address.sin_port);
}

SilentListener::~SilentListener() {
    close(m_Socket);
}

std::string SilentListener::Url(std::string_view path) const {
    return engine::Format("http://127.0.0.1:{0}{1}", m_Port, path);
}

bool SilentListener::WasReached() const {
    const int connection = accept(m_Socket, nullptr, nullptr);
    if (connection >= 0) close(connection);
    return connection >= 0;
}
