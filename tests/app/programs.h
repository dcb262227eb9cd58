#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/engine/temp_folder.h"
#include "support/http/loopback_http_server.h"

namespace programs {

using Clock = std::chrono::steady_clock;

/// The lead of the box that says why the scripts did not start.
inline constexpr const char* kFileFailed = "Loading file failed, please try to download client again.";

/// How soon a stop ends the client. Under the address sanitizer a window's shutdown alone takes most of a second.
#ifdef __SANITIZE_ADDRESS__
inline constexpr auto kStopTime = std::chrono::seconds(3);
#else
inline constexpr auto kStopTime = std::chrono::seconds(1);
#endif

/// How often `part` stands in `text`, apart.
int CountOf(std::string_view text, std::string_view part);

/// A Main.lua that logs "My game starts" and then runs `body`.
std::string MainThatRuns(std::string_view body);

/// Runs the built programs as a user would, in a folder of the test's own.
class Programs : public testing::Test {
protected:
    /// Gives the exit code, and leaves what was printed in `output`.
    int Run(std::string_view command);
    /// Starts the command in the background; what it prints goes to the file "output".
    pid_t Start(std::string_view command);
    /// Whether the output came to hold `text` within the time.
    bool AwaitOutput(std::string_view text, Clock::duration patience);
    /// The exit code of a started command, or none when it still runs after the time; it is then killed.
    std::optional<int> AwaitExit(pid_t program, Clock::duration patience);
    /// What a command that runs at once prints; it must succeed.
    static std::string Ask(const std::string& command);

    /// Packs the sample with `scripts` laid over it (file name, text) into a folder of its own, whose package reads
    /// the mirror from a server of the test's own on loopback, as the client takes a file server only over HTTP.
    /// Gives the client's arguments for it, with a data folder of its own.
    std::string PackGame(const std::vector<std::pair<std::string, std::string>>& scripts);
    /// The same with whole content files (path below the content folder, text), `scripts/Main.lua` among them or not.
    std::string PackContent(const std::vector<std::pair<std::string, std::string>>& files);

    TempFolder folder;
    std::string output;

private:
    static constexpr auto kPollInterval = std::chrono::milliseconds(20);

    std::string ShellLine(std::string_view command) const;

    int m_Games = 0;
    std::vector<std::unique_ptr<LoopbackHttpServer>> m_Mirrors;  // one for each packed game
};

}  // namespace programs
