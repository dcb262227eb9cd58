/*
 * Binds UDP port 53 and never reads from it, so questions go in unanswered instead of being
 * refused. A failed bind throws nothing and shows only in `IsListening`.
 */
#include "support/http/silent_name_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kNamePort = 53;

}  // namespace

SilentNameServer::SilentNameServer() : m_Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(kNamePort)};
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    m_IsListening = m_Socket >= 0 && bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

SilentNameServer::~SilentNameServer() {
    if (m_Socket >= 0) close(m_Socket);
}
