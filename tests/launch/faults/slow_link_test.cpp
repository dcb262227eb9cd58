// An honest update over a slow line, against the real program in a network of its own: ten bundles over 16 kbit/s
// complete, as they do at loopback's own speed, since the client runs no more transfers at once than the line can
// give each its share; and a line that brings less than the floor rate in all carries no update, ends at the box, and
// leaves nothing that the next start on a good line does not finish.
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "support/engine/engine_test.h"
#include "support/http/own_network.h"
#include "support/http/shaped_link.h"
#include "support/launch/game_release.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// With the art bundle that every release has, ten.
constexpr int kMoreArtBundles = 9;
/// Some 2 MB at 8 KB/s, or 500 KB at 2 KB/s, and the configuration before them.
constexpr auto kLongestSlowUpdate = 10min;

struct Line {
    const char* name;
    int kilobitsPerSecond;  // 0: loopback's own speed
    size_t bundleBytes;
    bool carriesTheUpdate;
};

/// Runs `body` in a network of the test's own whose loopback is shaped to the line's rate; gives why none could be
/// made, or an empty text once `body` has run.
std::string OnLine(const Line& line, const std::function<void()>& body) {
    std::string failure;
    const std::string made = OwnNetwork::Run([&] {
        if (line.kilobitsPerSecond > 0) failure = ShapedLink::ShapeLoopback(line.kilobitsPerSecond);
        if (failure.empty()) body();
    });
    return made.empty() ? failure : made;
}

size_t CountOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// How the number of bundles at once changed: "1 3 2 3".
std::string ShareChanges(std::string_view log) {
    constexpr std::string_view kLine = "bundles at once";
    std::vector<std::string> counts;
    for (size_t at = log.find(kLine); at != std::string_view::npos; at = log.find(kLine, at + kLine.size())) {
        const size_t begin = log.rfind(' ', at - 2) + 1;
        counts.emplace_back(log.substr(begin, at - 1 - begin));
    }
    return Join(counts, " ");
}

/// Two releases whose ten art bundles of the line's size all differ.
struct Releases {
    explicit Releases(size_t bundleBytes) {
        installed.SetArtSize(bundleBytes).AddArtBundles(kMoreArtBundles, bundleBytes).Pack();
        latest.SetArtSize(bundleBytes).AddArtBundles(kMoreArtBundles, bundleBytes).Pack();
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

class SlowLink : public EngineTest {
protected:
    /// Runs an update on each line at once, and checks that it completes where the line carries it and ends at the
    /// box where it does not.
    void UpdateOverEach(const std::vector<Line>& lines) {
        const int count = static_cast<int>(lines.size());
        std::vector<std::unique_ptr<Releases>> releases;
        for (const Line& line : lines) releases.push_back(std::make_unique<Releases>(line.bundleBytes));
        std::vector<std::string> failures(count);
        std::vector<Outcome> outcomes(count);
        SideBySide(count, [&](int index) {
            const Line& line = lines[index];
            const GameRelease& installed = releases[index]->installed;
            const GameRelease& latest = releases[index]->latest;
            SCOPED_TRACE(line.name);
            failures[index] = OnLine(line, [&] {
                Installation device(installed);
                device.server.ServeFolder(latest.Mirror());
                const Outcome outcome = outcomes[index] = RunUntilOver(device, nullptr, {}, kLongestSlowUpdate);
                EXPECT_LT(outcome.peakMemory, kMostMemoryUnderAttack);
                EXPECT_GE(latest.ChangedSince(installed).size(), 10U);
                if (line.carriesTheUpdate) {
                    EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
                    EXPECT_THAT(outcome.log, Not(HasSubstr(kRetryBox)));
                    EXPECT_THAT(outcome.log, Not(HasSubstr("so it gets no more tries")));
                    // A shaped line loses packets now and then, and a bundle in its retransmission backoff may bring
                    // nothing for a while: its try fails, and the next goes on from where it stopped.
                    EXPECT_LE(CountOf(outcome.log, ",error:HttpDownloader timeout"),
                              CountOf(outcome.log, "asks for the rest, from byte"));
                    EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty());
                    return;
                }
                EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
                EXPECT_THAT(outcome.log, Not(HasSubstr(kRunning)));
                // So slow a line drops so much that it may fall silent before a window has passed.
                EXPECT_THAT(outcome.log, HasSubstr("HttpDownloader timeout"));
                std::set<std::string> stored;
                std::ranges::set_intersection(latest.ChangedSince(installed), latest.RecordedIn(device.Downloads()),
                                              std::inserter(stored, stored.end()));
                EXPECT_THAT(stored, IsEmpty());

                EXPECT_EQ(ShapedLink::Unshape(), "");
                const std::string log = device.Run();
                EXPECT_THAT(log, HasSubstr(latest.RunningLine()));
                EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty());
            });
        });
        for (int index = 0; index < count; ++index) {
            if (!failures[index].empty()) GTEST_SKIP() << lines[index].name << ": " << failures[index];
            RecordProperty(Format("seconds at {0}", lines[index].name), std::to_string(outcomes[index].seconds));
            RecordProperty(Format("peak memory at {0}", lines[index].name), std::to_string(outcomes[index].peakMemory));
            RecordProperty(Format("bundles at once at {0}", lines[index].name), ShareChanges(outcomes[index].log));
        }
    }
};

TEST_F(SlowLink, TenBundlesOverSixteenKilobitsCompleteAndALineBelowTheFloorEndsAtTheBox) {
    UpdateOverEach({
        {"16 kbit/s, ten bundles of 50 KB", 16, 50'000, true},
        {"loopback's own speed", 0, 200'000, true},
        // 750 bytes a second, below the floor of 1024.
        {"6 kbit/s", 6, 50'000, false},
    });
}

/// Some twenty minutes of the machine's time, side by side: run it by name with --gtest_also_run_disabled_tests to
/// measure the slow lines that players have.
TEST_F(SlowLink, DISABLED_TenBundlesCompleteOverEachSlowLine) {
    UpdateOverEach({
        {"16 kbit/s, ten bundles of 50 KB", 16, 50'000, true},
        {"32 kbit/s, ten bundles of 100 KB", 32, 100'000, true},
        {"64 kbit/s, ten bundles of 200 KB", 64, 200'000, true},
        {"128 kbit/s, ten bundles of 200 KB", 128, 200'000, true},
    });
}

}  // namespace
