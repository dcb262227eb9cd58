#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/engine/temp_folder.h"
#include "support/http/loopback_http_server.h"
#include "support/launch/child_process.h"

class GameRelease;

/// Lines of the real client's log.
inline constexpr const char* kUpdateBegins = "DownloadPatchFiles Continue";
inline constexpr const char* kUpdateEnds = "[BundleLoad]Initialize finish.";
inline constexpr const char* kRunning = "Running ";
inline constexpr const char* kRetryBox = "try again";

/// The most resident memory that a client under attack may take: a plain headless launch takes some 45 MB. Under the
/// address sanitizer the shadow memory and the quarantine of freed blocks come on top, some 250 MB on a plain launch,
/// and every small block grows by its red zones: a notice file of a mebibyte of empty entries, 87 MB without it, takes
/// some 560 MB with it. The attacks that this bounds took gigabytes.
#ifdef __SANITIZE_ADDRESS__
inline constexpr std::int64_t kMostMemoryUnderAttack = std::int64_t{800} << 20;
#else
inline constexpr std::int64_t kMostMemoryUnderAttack = std::int64_t{150} << 20;
#endif

/// An installed package with a data folder and a mirror of its own, over http or https, on loopback or on another
/// address of a network that the test made.
class Installation {
public:
    explicit Installation(const GameRelease& release,
                          LoopbackHttpServer::Scheme scheme = LoopbackHttpServer::Scheme::Http,
                          std::string host = LoopbackHttpServer::kLoopback);

    void SetMirror(const std::string& url) const;
    std::filesystem::path Data() const { return m_Folder / "data"; }
    std::filesystem::path Downloads() const;

    /// The client trusts the certificate of an https mirror, unless `limits` set SSL_CERT_FILE.
    ChildProcess Start(ChildProcess::Limits limits = {}) const;
    /// Runs the client until its scripts run or it offers another try, and gives its log.
    std::string Run(const ChildProcess::Limits& limits = {}) const;

    LoopbackHttpServer server;

private:
    TempFolder m_Folder;
};

/// Runs them all at once, since each mostly waits for a client.
void SideBySide(const std::vector<std::function<void()>>& runs);
/// Runs `run(0)` to `run(count - 1)` at once.
void SideBySide(int count, const std::function<void(int)>& run);
