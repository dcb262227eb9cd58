#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "support/http/loopback_http_server.h"

/// The moment of the first request for each path that it answers, so that a test can time a box from the request
/// that led to it rather than from the client's start.
class RequestClock {
public:
    void Answer(LoopbackHttpServer& server, const std::string& path, const LoopbackHttpServer::Reply& reply) {
        server.Handle(path, [this, path, reply](const LoopbackHttpServer::Request&) {
            const std::scoped_lock lock(m_Mutex);
            m_First.try_emplace(path, Clock::now());
            return reply;
        });
    }
    /// The same, for a handler's answers.
    void Handle(LoopbackHttpServer& server, const std::string& path, const LoopbackHttpServer::Handler& handler) {
        server.Handle(path, [this, path, handler](const LoopbackHttpServer::Request& request) {
            {
                const std::scoped_lock lock(m_Mutex);
                m_First.try_emplace(path, Clock::now());
            }
            return handler(request);
        });
    }
    /// Until now; negative when no request came.
    double SecondsSince(const std::string& path) const {
        const std::scoped_lock lock(m_Mutex);
        const auto found = m_First.find(path);
        return found == m_First.end() ? -1 : std::chrono::duration<double>(Clock::now() - found->second).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    mutable std::mutex m_Mutex;
    std::map<std::string, Clock::time_point> m_First;
};
