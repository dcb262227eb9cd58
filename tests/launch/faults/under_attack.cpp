/*
 * Runs the client to a verdict and measures that run, then builds a whole attack scenario on it.
 * RunUnderAttack lets an ordinary start succeed, takes a snapshot of the downloads, stages the
 * attack and hands over to RunUntilOver, whose Outcome it holds against the limits and the
 * snapshot. A failed check does not stop the run, so an Outcome comes back even then.
 */
#include "launch/faults/under_attack.h"

#include <gmock/gmock.h>

#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// Keys are paths relative to the folder. A missing folder gives an empty map, and empty
// directories leave no trace.
std::map<std::string, std::string> ContentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    if (!fs::exists(folder)) return contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) contents[fs::relative(entry, folder)] = ToText(Files::Read(entry));
    }
    return contents;
}

// Matches do not overlap: "aa" stands once in "aaa". `part` must not be empty, or the search would
// never move on.
int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

GameRelease& WithSettings(GameRelease& release, std::string_view settings) {
    return release.Write("resources/ClientConfig.client.json",
                         Format(R"({{"IncludeAssetBundle": true, "Languages": ["English", "Thai", "ChineseSimplified"],
                                    {0}}})",
                                settings));
}

Outcome RunUntilOver(const Installation& device, const std::function<bool(double seconds)>& isOver,
                     const ChildProcess::Limits& limits, std::chrono::seconds limit) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    ChildProcess client = device.Start(limits);
    // A reference and not a copy, since the wait below looks for new text in it.
    const std::string& log = client.Output();
    EXPECT_TRUE(client.WaitUntil(
        [&] { return Contains(log, kRetryBox) || Contains(log, kRunning) || (isOver && isOver(seconds())); }, limit))
        << log;
    return {log, seconds(), client.PeakMemory()};
}

Outcome RunUnderAttack(Installation& device, const GameRelease& earlier, const GameRelease& latest,
                       const std::function<void(Installation&)>& stage, const ChildProcess::Limits& limits) {
    device.server.ServeFolder(earlier.Mirror());
    EXPECT_THAT(device.Run(limits), HasSubstr(earlier.RunningLine()));
    const auto before = ContentsOf(device.Downloads());
    device.server.ServeFolder(latest.Mirror());
    // Comes after the folder is served, so that the attack's replies take the place of the
    // mirror's files.
    stage(device);

    Outcome outcome = RunUntilOver(device, nullptr, limits);
    EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
    EXPECT_THAT(outcome.log, Not(HasSubstr(kRunning)));
    EXPECT_LT(outcome.seconds, kMostSecondsToTheBox);
    EXPECT_LT(outcome.peakMemory, kMostMemoryUnderAttack);
    EXPECT_EQ(ContentsOf(device.Downloads()), before);
    return outcome;
}
