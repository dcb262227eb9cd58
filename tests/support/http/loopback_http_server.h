#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP or HTTPS server on a free loopback port, for as long as it lives. It may be changed while it runs.
/// Inside a network of a test's own (`OwnNetwork`) it may listen on another address of that network.
class LoopbackHttpServer {
public:
    /// An https server shows a certificate of its own for 127.0.0.1, which a client trusts only when told to.
    enum class Scheme { Http, Https };

    struct Request {
        std::string method;
        std::string path;
        std::string target;  // the path with its query
        std::string body;
        std::string authorization;
        std::string range;  // the Range header, if any
    };

    enum class Delivery {
        Whole,
        WithoutLength,
        CutShort,         // half of the body, then the connection closes
        Stalled,          // half of the body, then nothing more
        HeadersOnly,      // the whole length announced, then nothing
        Dripping,         // `dripSize` bytes every `dripInterval`, with the whole length announced
        Endless,          // the body over and over, until the client goes (or 4 GiB have gone)
        EndlessDripping,  // the body over and over at the pace of `Dripping`, without a length
        BurstThenDrip     // `burstSize` bytes at once, then the rest at the pace of `Dripping`, without a length; a
                          // `dripSize` of 0 sends nothing after the burst
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        Delivery delivery = Delivery::Whole;
        size_t dripSize = 1;
        /// Kept on average: a drop that comes late is followed by the next one sooner.
        std::chrono::microseconds dripInterval{20'000};
        size_t burstSize = 0;
        /// Answers with this status and these headers whatever range the request asks for, as a server that knows
        /// nothing of ranges, or lies about them, does.
        bool ignoresRange = false;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    static constexpr const char* kLoopback = "127.0.0.1";

    explicit LoopbackHttpServer(Scheme scheme = Scheme::Http, std::string host = kLoopback);
    ~LoopbackHttpServer();

    /// "http://HOST:PORT" or "https://..." followed by `path`.
    std::string Url(std::string_view path = {}) const;
    /// An https server's certificate, which is its own authority; empty for an http server.
    std::filesystem::path CertificateFile() const;

    /// Paths begin with "/". A later answer for a path replaces the earlier one.
    void Serve(const std::string& path, Reply reply);
    void Handle(const std::string& path, Handler handler);
    /// Answers all other paths from the files of this folder, or with 404.
    void ServeFolder(const std::filesystem::path& folder);

    std::vector<Request> Requests() const;
    int CountRequests(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
