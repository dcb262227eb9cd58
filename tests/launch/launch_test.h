#pragma once

#include "support/client/client_test.h"
#include "support/http/loopback_http_server.h"
#include "support/launch/game_release.h"
#include "support/ui/with_finger.h"

/// The longest frame that advances game time, as the engine ships it; a test that times a transfer runs under it.
inline constexpr float kShippedFrameClamp = 1.0F / 3;

/// A player at the launch's screens. Sockets are real, and time is virtual.
class LaunchScreenTest : public WithFinger<UnbootedClientTest> {
protected:
    /// Whether an active label holds that text.
    static bool Shows(std::string_view text);
    [[nodiscard]] bool RunUntilItShows(std::string_view text);
    /// Waits for the label, and clicks it.
    void ClickOn(std::string_view text);
    static void SaveScreen(std::string_view name);
};

/// A tiny game, installed at 1.2.0, whose mirror has 1.2.3.
class LaunchTest : public LaunchScreenTest {
protected:
    LaunchTest();
    ~LaunchTest() override;

    /// Starts the client, as a new process would, on the data that the earlier runs have left.
    void Launch(const GameRelease& package, const std::string& mirrorUrl);
    void Launch(const GameRelease& package) { Launch(package, server.Url("/")); }
    void Launch() { Launch(installed); }
    /// Until the scripts of that release have started, once more than before.
    [[nodiscard]] bool RunUntilRunning(const GameRelease& release);
    void UpdateToLatest();

    /// Since the last `Launch`.
    std::multiset<std::string> Fetched() const { return RequestedBundles(server, m_RequestsBefore); }
    static std::filesystem::path Downloads();
    static std::string UrlPathOf(std::string_view patchFile);
    /// Serves a file of the latest release as it should be.
    void Mend(std::string_view patchFile);

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
    LoopbackHttpServer server;
    std::vector<std::string> openedUrls;
    std::string systemLanguage = "English";

private:
    size_t m_RequestsBefore = 0;
};
