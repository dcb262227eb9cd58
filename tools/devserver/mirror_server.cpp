#include "devserver/mirror_server.h"

#include <httplib.h>

#include "platform/base/error.h"

using namespace engine;

namespace devserver {
namespace {

/// A connection holds its thread, and a client patches over ten at once.
constexpr int kThreadCount = 16;
constexpr time_t kIdleSeconds = 1;

/// Binds the port and gives it, or a negative number.
int Bind(httplib::Server& server, int port) {
    const auto listener = std::make_shared<int>(-1);
    server.set_socket_options([listener](int socket) {
        // In place of the library's options, which would let two servers share the port and answer in turn.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    if (port == 0) {
        port = server.bind_to_any_port(kLoopbackHost);
    } else if (!server.bind_to_port(kLoopbackHost, port)) {
        port = -1;
    }
    // The library queues five connections, and a client that is turned away waits a second before it knocks again.
    if (port > 0) listen(*listener, SOMAXCONN);
    return port;
}

}  // namespace

MirrorServer::MirrorServer(const std::filesystem::path& folder, int port)
    : m_Server(std::make_unique<httplib::Server>()) {
    if (!m_Server->set_mount_point("/", folder)) throw Error("there is no mirror at {0}", folder);
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    m_Server->set_keep_alive_timeout(kIdleSeconds).set_tcp_nodelay(true);
    m_Port = Bind(*m_Server, port);
    if (m_Port < 0) throw Error("cannot serve the mirror on port {0}; is another server using it?", port);

    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();  // until then `stop` would do nothing
}

MirrorServer::~MirrorServer() {
    m_Server->stop();
    m_Thread.join();
}

std::string MirrorServer::Url() const {
    return Format("http://{0}:{1}/", kLoopbackHost, m_Port);
}

}  // namespace devserver
