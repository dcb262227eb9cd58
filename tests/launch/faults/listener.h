#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// A port on loopback that accepts no connection: one that was made stays queued, where the test finds it.
class Listener {
public:
    Listener() : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size);
        listen(m_Socket, 1);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_Port = ntohs(address.sin_port);
    }
    ~Listener() { close(m_Socket); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return m_Port; }
    bool WasReached() const {
        const int connection = accept(m_Socket, nullptr, nullptr);
        if (connection >= 0) close(connection);
        return connection >= 0;
    }

private:
    int m_Socket;
    int m_Port = 0;
};
