#include "platform/os/net/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/base/error.h"
#include "platform/os/descriptor.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int kHighestPort = 65535;
constexpr int kForever = -1;
// An address that stays silent must leave the next one time within the caller's own limit.
constexpr int kAddressMilliseconds = 1000;
constexpr int kPollMilliseconds = 50;
constexpr auto kLingerTime = 5s;

std::string Describe(int error) {
    return std::generic_category().message(error);
}

bool ShouldTryAgain(int error) {
    return error == EAGAIN || error == EINTR;
}

}  // namespace

class TcpSocket::Link {
public:
    /// The life of the socket's own thread.
    void Run(const std::string& host, int port) {
        try {
            Connect(host, port);
            SendUntilOver();
            Linger();
        } catch (const std::exception& error) {
            End(State::Failed, error.what());
        }
    }

    State GetState() const {
        const std::lock_guard lock(m_Mutex);
        return m_State;
    }

    std::string ErrorText() const {
        const std::lock_guard lock(m_Mutex);
        return m_Error;
    }

    bool Send(ByteView bytes) {
        std::unique_lock lock(m_Mutex);
        if (IsOver()) return false;
        m_Unsent.insert(m_Unsent.end(), bytes.begin(), bytes.end());
        // Sending at once lets a last message leave even when the process ends right after.
        const int error = m_State == State::Connected ? SendSome() : 0;
        if (!m_Unsent.empty()) m_Changed.notify_all();
        lock.unlock();
        if (error) End(State::Failed, Describe(error));
        return !error;
    }

    size_t Receive(std::span<std::uint8_t> buffer) {
        while (GetState() == State::Connected) {
            const ssize_t count = recv(m_Socket.Number(), buffer.data(), buffer.size(), 0);
            if (count > 0) return count;
            if (count == 0) {
                End(State::Closed);
            } else if (ShouldTryAgain(errno)) {
                WaitUnlessOver(m_Socket, POLLIN, kForever);
            } else {
                End(State::Failed, Describe(errno));
            }
        }
        return 0;
    }

    /// The first end is the one that counts.
    void End(State state, std::string error = {}) {
        const std::lock_guard lock(m_Mutex);
        if (IsOver()) return;
        m_State = state;
        m_Error = std::move(error);
        eventfd_write(m_OverEvent.Number(), 1);
        m_Changed.notify_all();
    }

private:
    bool IsOver() const { return m_State == State::Failed || m_State == State::Closed; }

    bool WaitUnlessOver(const Descriptor& socket, short event, int milliseconds) const {
        pollfd waits[] = {{socket.Number(), event}, {m_OverEvent.Number(), POLLIN}};
        while (poll(waits, std::size(waits), milliseconds) < 0 && errno == EINTR) continue;
        return waits[0].revents != 0;
    }

    void WaitBriefly(short event) const {
        pollfd wait = {m_Socket.Number(), event};
        poll(&wait, 1, kPollMilliseconds);
    }

    void Connect(const std::string& host, int port) {
        if (port <= 0 || port > kHighestPort) throw Error("{0} is not a port number", port);
        const addrinfo hints = {.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* addresses = nullptr;
        if (const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses)) {
            throw Error("cannot resolve {0}: {1}", host, gai_strerror(status));
        }
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(addresses, freeaddrinfo);

        int error = ECANCELED;
        for (const addrinfo* address = addresses; address && GetState() == State::Connecting;
             address = address->ai_next) {
            error = TryAddress(*address);
        }
        if (error) throw Error("cannot connect to {0}:{1}: {2}", host, port, Describe(error));
    }

    /// Returns the system's error number, 0 when connected.
    int TryAddress(const addrinfo& address) {
        Descriptor attempt(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (!attempt) return errno;
        const int isOn = 1;
        setsockopt(attempt.Number(), IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof isOn);
        if (connect(attempt.Number(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) return errno;
        if (!WaitUnlessOver(attempt, POLLOUT, address.ai_next ? kAddressMilliseconds : kForever)) return ETIMEDOUT;

        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(attempt.Number(), SOL_SOCKET, SO_ERROR, &error, &size);
        if (error) return error;

        const std::lock_guard lock(m_Mutex);
        if (IsOver()) return ECANCELED;
        m_Socket = std::move(attempt);
        m_State = State::Connected;
        return 0;
    }

    /// Hands the system as much as it takes now, and returns its error number. The caller holds the lock.
    int SendSome() {
        if (m_Unsent.empty()) return 0;
        const ssize_t count = send(m_Socket.Number(), m_Unsent.data(), m_Unsent.size(), MSG_NOSIGNAL);
        if (count < 0) return ShouldTryAgain(errno) ? 0 : errno;
        m_Unsent.erase(m_Unsent.begin(), m_Unsent.begin() + count);
        return 0;
    }

    /// Says whether bytes are left over.
    bool Flush() {
        const std::lock_guard lock(m_Mutex);
        if (const int error = SendSome()) throw Error(Describe(error));
        return !m_Unsent.empty();
    }

    /// False once the connection is over.
    bool WaitForUnsent() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return IsOver() || !m_Unsent.empty(); });
        return !IsOver();
    }

    void SendUntilOver() {
        while (WaitForUnsent()) {
            if (Flush()) WaitUnlessOver(m_Socket, POLLOUT, kForever);
        }
    }

    /// Sends the rest, then reads until the peer closes too: closing over unread bytes would reset the connection,
    /// and the peer could lose our last message.
    void Linger() {
        const auto deadline = std::chrono::steady_clock::now() + kLingerTime;
        const auto hasTime = [deadline] { return std::chrono::steady_clock::now() < deadline; };
        while (Flush() && hasTime()) WaitBriefly(POLLOUT);
        shutdown(m_Socket.Number(), SHUT_WR);

        char unread[4096];
        while (hasTime()) {
            const ssize_t count = recv(m_Socket.Number(), unread, sizeof unread, 0);
            if (count == 0 || (count < 0 && !ShouldTryAgain(errno))) return;
            WaitBriefly(POLLIN);
        }
    }

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    State m_State = State::Connecting;
    std::string m_Error;
    Bytes m_Unsent;
    Descriptor m_Socket;                              // set once, before the state becomes `Connected`
    Descriptor m_OverEvent{eventfd(0, EFD_CLOEXEC)};  // readable for good once the connection is over
};

TcpSocket::TcpSocket(std::string host, int port) : m_Link(std::make_shared<Link>()) {
    // Detached, because a name look-up cannot be interrupted and no frame may wait for it.
    std::thread(&Link::Run, m_Link, std::move(host), port).detach();
}

TcpSocket::~TcpSocket() {
    Close();
}

TcpSocket::State TcpSocket::GetState() const {
    return m_Link->GetState();
}

std::string TcpSocket::ErrorText() const {
    return m_Link->ErrorText();
}

bool TcpSocket::Send(ByteView bytes) {
    return m_Link->Send(bytes);
}

size_t TcpSocket::Receive(std::span<std::uint8_t> buffer) {
    return m_Link->Receive(buffer);
}

void TcpSocket::Close() {
    m_Link->End(State::Closed);
}

}  // namespace engine
