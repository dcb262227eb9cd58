/*
 * Gives each test a client of its own: a copy of a release's package, an empty data folder and a
 * mirror whose address is written into the package. Starting the client passes it both folders,
 * and running it waits on its log for one of two end lines. The helpers at the end run several
 * such tests at once, each on its own thread.
 */
#include "launch/faults/installation.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "support/launch/game_release.h"

using namespace engine;
namespace fs = std::filesystem;

Installation::Installation(const GameRelease& release, LoopbackHttpServer::Scheme scheme, std::string host)
    : server(scheme, std::move(host)) {
    fs::permissions(m_Folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::copy(release.Package(), m_Folder / "package", fs::copy_options::recursive);
    Files::CreateFolder(Data());
    SetMirror(server.Url("/"));
}

void Installation::SetMirror(const std::string& url) const {
    m_Folder.Write("package/extra.json", Json{{"FileServerUrl", url}}.dump());
}

fs::path Installation::Downloads() const {
    return Data() / Roots::Product().filename() / "assets/Android";
}

ChildProcess Installation::Start(ChildProcess::Limits limits) const {
    const fs::path program = Roots::Program() / "orvo-client";
    constexpr std::string_view kTrusted = "SSL_CERT_FILE=";
    // A certificate file that the caller set wins; the mirror's own is added only without one.
    const bool isTrustGiven =
        std::ranges::any_of(limits.environment, [&](const auto& set) { return set.starts_with(kTrusted); });
    if (!server.CertificateFile().empty() && !isTrustGiven)
        limits.environment.push_back(Format("{0}{1}", kTrusted, server.CertificateFile()));
    return ChildProcess({program, "--headless", "--package", m_Folder / "package", "--data", Data()}, limits);
}

std::string Installation::Run(const ChildProcess::Limits& limits) const {
    ChildProcess client = Start(limits);
    const std::string& log = client.Output();
    size_t searched = 0;
    const auto isOver = [&] {
        // Skips the search unless the log has grown, then searches all of it, since a line may
        // arrive in pieces.
        return std::exchange(searched, log.size()) != log.size() &&
               (Contains(log, kRunning) || Contains(log, kRetryBox));
    };
    EXPECT_TRUE(client.WaitUntil(isOver)) << log;
    return log;
}

void SideBySide(const std::vector<std::function<void()>>& runs) {
    std::vector<std::future<void>> running;
    // Without the async policy a run could be deferred until its get, one after another.
    for (const auto& run : runs) running.push_back(std::async(std::launch::async, run));
    for (auto& finished : running) finished.get();
}

void SideBySide(int count, const std::function<void(int)>& run) {
    std::vector<std::function<void()>> runs;
    // The index is copied because it changes with the loop.
    for (int i = 0; i < count; ++i) runs.push_back([&run, i] { run(i); });
    SideBySide(runs);
}
