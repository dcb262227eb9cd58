// An honest update over a slow line, against the real program in a network of its own: ten bundles of 200 KB side by
// side over 64 kbit/s complete, as they do at loopback's own speed, and a line that brings less than the floor rate
// in all carries no update, ends at the box, and leaves nothing that the next start on a good line does not finish.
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

/// With the art bundle that every release has, ten of 200 KB.
constexpr int kMoreArtBundles = 9;
/// Some 2.1 MB at 8 KB/s, and the configuration before them.
constexpr auto kLongestSlowUpdate = 10min;

struct Line {
    const char* name;
    int kilobitsPerSecond;  // 0: loopback's own speed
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

class SlowLink : public EngineTest {
protected:
    SlowLink() {
        installed.AddArtBundles(kMoreArtBundles).Pack();
        latest.AddArtBundles(kMoreArtBundles).Pack();
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

TEST_F(SlowLink, TenBundlesSideBySideOverSixtyFourKilobitsCompleteAndALineBelowTheFloorEndsAtTheBox) {
    const Line lines[] = {
        {"64 kbit/s", 64, true},
        {"loopback's own speed", 0, true},
        // 750 bytes a second, below the floor of 1024.
        {"6 kbit/s", 6, false},
    };
    constexpr int kLines = std::size(lines);
    std::vector<std::string> failures(kLines);
    std::vector<Outcome> outcomes(kLines);
    SideBySide(kLines, [&](int index) {
        const Line& line = lines[index];
        SCOPED_TRACE(line.name);
        failures[index] = OnLine(line, [&] {
            Installation device(installed);
            device.server.ServeFolder(latest.Mirror());
            const Outcome outcome = outcomes[index] = RunUntilOver(device, nullptr, {}, kLongestSlowUpdate);
            EXPECT_LT(outcome.peakMemory, kMostMemoryUnderAttack);
            if (line.carriesTheUpdate) {
                EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
                EXPECT_THAT(outcome.log, Not(HasSubstr(kRetryBox)));
                // A shaped line loses packets now and then, and the last bundle alone in its retransmission backoff
                // may bring nothing for a while: its try fails, and the next goes on from where it stopped.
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
    for (int index = 0; index < kLines; ++index) {
        if (!failures[index].empty()) GTEST_SKIP() << lines[index].name << ": " << failures[index];
        RecordProperty(Format("seconds at {0}", lines[index].name), std::to_string(outcomes[index].seconds));
        RecordProperty(Format("peak memory at {0}", lines[index].name), std::to_string(outcomes[index].peakMemory));
    }
    EXPECT_GE(latest.ChangedSince(installed).size(), 10U);
}

}  // namespace
