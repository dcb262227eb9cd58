#include "devserver/mirror_server.h"

#include <httplib.h>

#include "platform/base/error.h"

using namespace engine;

namespace devserver {
namespace {

/// A connection holds its thread, and a client patches over ten at once.
constexpr int kThreadCount = 16;
constexpr time_t kIdleSeconds = 1;

/// By default the library shares its port with other processes, and two servers would then answer in turn.
void KeepPortToItself(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The port, or a negative number.
int Bind(httplib::Server& server, int port) {
    if (port == 0) return server.bind_to_any_port(kLoopbackHost);
    return server.bind_to_port(kLoopbackHost, port) ? port : -1;
}

}  // namespace

MirrorServer::MirrorServer(const std::filesystem::path& folder, int port)
    : m_Server(std::make_unique<httplib::Server>()) {
    if (!m_Server->set_mount_point("/", folder)) throw Error("there is no mirror at {0}", folder);
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    m_Server->set_keep_alive_timeout(kIdleSeconds).set_tcp_nodelay(true).set_socket_options(KeepPortToItself);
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
