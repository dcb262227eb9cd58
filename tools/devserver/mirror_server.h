#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace devserver {

inline constexpr const char* kLoopbackHost = "127.0.0.1";

/// Serves a folder's files over HTTP on loopback, on threads of its own, for as long as it lives.
class MirrorServer {
public:
    /// Port 0 takes any free one. Throws when the folder is missing or the port is taken.
    MirrorServer(const std::filesystem::path& folder, int port);
    ~MirrorServer();

    /// Ends in "/", as a package's file-server address must.
    std::string Url() const;

private:
    std::unique_ptr<httplib::Server> m_Server;
    int m_Port;
    std::thread m_Thread;
};

}  // namespace devserver
