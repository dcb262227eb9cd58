#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "launch/faults/installation.h"

class GameRelease;

/// From the client's start, which comes a moment before its first request.
inline constexpr double kMostSecondsToTheBox = 60;
inline constexpr const char* kServerList = "/main/server_list.json";
/// No proxy stands between the client and a network of the test's own.
inline const std::vector<std::string> kWithoutProxies = {
    "http_proxy=", "https_proxy=", "HTTP_PROXY=", "HTTPS_PROXY=", "all_proxy=", "ALL_PROXY="};

/// Every file below the folder with its bytes, so that a test can tell whether anything changed.
std::map<std::string, std::string> ContentsOf(const std::filesystem::path& folder);

/// How often `part` stands in `text`, such as a line of the log.
int Occurrences(std::string_view text, std::string_view part);

/// Gives the release's package these settings of `ClientConfig` besides those that every test release has.
GameRelease& WithSettings(GameRelease& release, std::string_view settings);

struct Outcome {
    std::string log;
    double seconds = 0;
    std::int64_t peakMemory = 0;
};

/// Runs the client until it offers another try, its scripts run, or `isOver` holds, for `limit` at most.
Outcome RunUntilOver(const Installation& device, const std::function<bool(double seconds)>& isOver = nullptr,
                     const ChildProcess::Limits& limits = {}, std::chrono::seconds limit = std::chrono::minutes(2));

/// Starts the client on the mirror of `earlier`, as on a player's earlier day, so that it holds files to keep; then
/// stages the attack on the mirror of `latest`, runs the client until it offers another try, and checks that it got
/// no further, soon enough, without much memory, and without a change to those files.
Outcome RunUnderAttack(Installation& device, const GameRelease& earlier, const GameRelease& latest,
                       const std::function<void(Installation&)>& stage, const ChildProcess::Limits& limits = {});
