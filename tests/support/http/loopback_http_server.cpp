#include "support/http/loopback_http_server.h"

#include <httplib.h>

#include "platform/os/files.h"
#include "platform/os/safe_path.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr int kThreadCount = 12;

}  // namespace

struct LoopbackHttpServer::State {
    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        if (found == handlers.end()) return AnswerFromFolder(request.path);
        const Handler handler = found->second;
        lock.unlock();
        return handler(request);
    }

    Reply AnswerFromFolder(const std::string& path) const {
        const std::filesystem::path file = folder.string() + path;
        if (folder.empty() || !IsPathInside(folder, file) || !Files::Exists(file)) return {.status = 404};
        return {.body = ToText(Files::Read(file))};
    }

    void Deliver(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        // The server has few threads, and an idle connection would hold one.
        response.set_header("Connection", "close");

        if (reply.delivery == Delivery::Whole) {
            response.set_content(reply.body, kContentType);
        } else if (reply.delivery == Delivery::WithoutLength) {
            response.set_chunked_content_provider(kContentType, [reply](size_t, httplib::DataSink& sink) {
                sink.write(reply.body.data(), reply.body.size());
                sink.done();
                return true;
            });
        } else if (reply.delivery == Delivery::Dripping) {
            const auto sendByte = [reply](size_t offset, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(20ms);
                return sink.write(&reply.body[offset], 1);
            };
            response.set_content_provider(reply.body.size(), kContentType, sendByte);
        } else {
            const auto sendHalf = [this, reply](size_t, size_t, httplib::DataSink& sink) {
                sink.write(reply.body.data(), reply.body.size() / 2);
                while (reply.delivery == Delivery::Stalled && !isStopping && sink.is_writable()) {
                    std::this_thread::sleep_for(5ms);
                }
                return false;
            };
            response.set_content_provider(reply.body.size(), kContentType, sendHalf);
        }
    }

    httplib::Server server;
    std::thread thread;
    int listener = -1;
    int port = 0;
    std::atomic<bool> isStopping = false;

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::filesystem::path folder;
    std::vector<Request> requests;
};

LoopbackHttpServer::LoopbackHttpServer() : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    const auto respond = [&state](const httplib::Request& request, httplib::Response& response) {
        const std::string authorization = request.get_header_value("Authorization");
        state.Deliver(state.Answer({request.method, request.path, request.target, request.body, authorization}),
                      response);
    };
    state.server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1);
    state.server.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    state.server.set_socket_options([&state](int socket) { state.listener = socket; });
    state.port = state.server.bind_to_any_port(kHost);
    if (state.port < 0) throw Error("no loopback port is free");
    listen(state.listener, SOMAXCONN);  // the library queues five connections, and a patch opens ten at once

    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();  // until then `stop` would do nothing
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_State->isStopping = true;
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return Format("http://{0}:{1}{2}", kHost, m_State->port, path);
}

void LoopbackHttpServer::Serve(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackHttpServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(m_State->mutex);
    m_State->handlers[path] = std::move(handler);
}

void LoopbackHttpServer::ServeFolder(const std::filesystem::path& folder) {
    const std::lock_guard lock(m_State->mutex);
    m_State->folder = folder;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

int LoopbackHttpServer::CountRequests(std::string_view path) const {
    return static_cast<int>(std::ranges::count(Requests(), path, &Request::path));
}
