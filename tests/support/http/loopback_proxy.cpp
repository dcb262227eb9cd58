#include "support/http/loopback_proxy.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/format.h"

using namespace std::chrono_literals;

namespace {

constexpr int kPollMilliseconds = 20;
constexpr size_t kLargestHead = 64 << 10;
constexpr size_t kRelayBlock = 64 << 10;
constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kPlainScheme = "http://";
constexpr const char* kBadGateway = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr const char* kTunnelMade = "HTTP/1.1 200 Connection established\r\n\r\n";

/// Closes the socket when it goes.
struct Socket {
    explicit Socket(int descriptor = -1) : fd(descriptor) {}
    ~Socket() {
        if (fd >= 0) close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd;
};

/// Waits for `events` on the socket in short steps, so that a stopping proxy is not held up; false once it stops.
bool Await(int socket, short events, const std::atomic<bool>& isStopping) {
    pollfd watched = {.fd = socket, .events = events};
    while (!isStopping) {
        if (poll(&watched, 1, kPollMilliseconds) > 0) return true;
    }
    return false;
}

bool SendAll(int socket, std::string_view data, const std::atomic<bool>& isStopping) {
    while (!data.empty()) {
        if (!Await(socket, POLLOUT, isStopping)) return false;
        const ssize_t sent = send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data.remove_prefix(sent);
    }
    return true;
}

/// "HOST:PORT", with HOST perhaps an IPv6 address in brackets, to a connected socket; -1 when none answers.
int ConnectTo(std::string_view authority, std::string_view defaultPort) {
    std::string host(authority);
    std::string port(defaultPort);
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(']', colon) == std::string::npos) {
        port = host.substr(colon + 1);
        host.resize(colon);
    }
    if (host.size() >= 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
    addrinfo hints = {.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return -1;
    int connected = -1;
    for (const addrinfo* entry = found; entry && connected < 0; entry = entry->ai_next) {
        const int attempt = socket(entry->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (attempt >= 0 && connect(attempt, entry->ai_addr, entry->ai_addrlen) == 0) {
            connected = attempt;
        } else if (attempt >= 0) {
            close(attempt);
        }
    }
    freeaddrinfo(found);
    return connected;
}

/// Passes bytes both ways until the server has closed, or the client has gone.
void Relay(int client, int server, const std::atomic<bool>& isStopping) {
    std::string block(kRelayBlock, '\0');
    bool isClientSending = true;
    while (!isStopping) {
        pollfd watched[2] = {{.fd = client, .events = short(isClientSending ? POLLIN : 0)},
                             {.fd = server, .events = POLLIN}};
        if (poll(watched, 2, kPollMilliseconds) <= 0) continue;
        if (watched[1].revents) {
            const ssize_t size = recv(server, block.data(), block.size(), 0);
            if (size <= 0 || !SendAll(client, {block.data(), size_t(size)}, isStopping)) return;
        }
        if (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
        if (watched[0].revents & POLLIN) {
            const ssize_t size = recv(client, block.data(), block.size(), 0);
            if (size <= 0) {
                isClientSending = false;
                shutdown(server, SHUT_WR);
            } else if (!SendAll(server, {block.data(), size_t(size)}, isStopping)) {
                return;
            }
        }
    }
}

}  // namespace

struct LoopbackProxy::State {
    void Accept() {
        while (Await(listener.fd, POLLIN, isStopping)) {
            const int client = accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            const std::lock_guard lock(mutex);
            connections.emplace_back([this, client] { Serve(client); });
        }
    }

    void Serve(int descriptor) {
        const Socket client(descriptor);
        std::string head;
        char buffer[4096];
        while (head.find(kEndOfHead) == std::string::npos) {
            if (head.size() > kLargestHead || !Await(client.fd, POLLIN, isStopping)) return;
            const ssize_t size = recv(client.fd, buffer, sizeof buffer, 0);
            if (size <= 0) return;
            head.append(buffer, size);
        }
        const size_t lineEnd = head.find("\r\n");
        const std::string line = head.substr(0, lineEnd);
        const size_t firstSpace = line.find(' ');
        const size_t secondSpace = line.find(' ', firstSpace + 1);
        if (firstSpace == std::string::npos || secondSpace == std::string::npos) return;
        const std::string method = line.substr(0, firstSpace);
        const std::string target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        {
            const std::lock_guard lock(mutex);
            targets.push_back(target);
        }

        if (method == "CONNECT") {
            const Socket server(ConnectTo(target, "443"));
            if (server.fd < 0) {
                SendAll(client.fd, kBadGateway, isStopping);
            } else if (SendAll(client.fd, kTunnelMade, isStopping)) {
                Relay(client.fd, server.fd, isStopping);
            }
            return;
        }
        if (!target.starts_with(kPlainScheme)) {
            SendAll(client.fd, kBadGateway, isStopping);
            return;
        }
        const std::string address = target.substr(kPlainScheme.size());
        const size_t pathBegins = address.find('/');
        const std::string authority = address.substr(0, pathBegins);
        const std::string path = pathBegins == std::string::npos ? "/" : address.substr(pathBegins);
        const Socket server(ConnectTo(authority, "80"));
        if (server.fd < 0) {
            SendAll(client.fd, kBadGateway, isStopping);
            return;
        }
        // The rest of the head, and whatever of a body came with it, go on as they came.
        const std::string forwarded = engine::Format("{0} {1}{2}", method, path, head.substr(secondSpace));
        if (SendAll(server.fd, forwarded, isStopping)) Relay(client.fd, server.fd, isStopping);
    }

    Socket listener;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::thread accepting;
    std::mutex mutex;
    std::vector<std::thread> connections;
    std::vector<std::string> targets;
};

LoopbackProxy::LoopbackProxy() : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.listener.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (state.listener.fd < 0 || bind(state.listener.fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(state.listener.fd, SOMAXCONN) != 0)
        throw engine::Error("cannot listen for a proxy on 127.0.0.1");
    getsockname(state.listener.fd, reinterpret_cast<sockaddr*>(&address), &size);
    state.port = ntohs(address.sin_port);
    state.accepting = std::thread([&state] { state.Accept(); });
}

LoopbackProxy::~LoopbackProxy() {
    m_State->isStopping = true;
    m_State->accepting.join();
    for (std::thread& connection : m_State->connections) connection.join();
}

std::string LoopbackProxy::Url() const {
    return engine::Format("http://127.0.0.1:{0}", m_State->port);
}

std::vector<std::string> LoopbackProxy::Targets() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->targets;
}
