// The real program against a mirror that holds a bundle below the floor in the ways that a single try cannot tell
// from a slow line: silent, dripping, a burst and then a drip, or the bytes that the client holds sent again with
// 200. Each ends at the box within a minute of the bundle's request, whatever the other bundles bring, and stores
// nothing of it; beside them, a bundle sent honestly a little above the floor completes.
#include "launch/faults/request_clock.h"
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "support/engine/engine_test.h"
#include "support/launch/game_release.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Delivery = LoopbackHttpServer::Delivery;
using Reply = LoopbackHttpServer::Reply;

namespace {

constexpr double kMostSecondsFromRequestToBox = 60;
/// The honest bundle, which takes some 35 s at 1.2 KiB/s.
constexpr size_t kSmallArt = 40'000;
constexpr const char* kBelowItsFloor = "fewer than the 1024 a second that a download needs, so it gets no more tries";
constexpr auto kLongestRun = 4min;

/// 1230 bytes a second, a little above the floor.
Reply Honest(const std::string& body) {
    return {.body = body, .delivery = Delivery::Dripping, .dripSize = 123, .dripInterval = 100ms};
}

/// Every try is answered with 200, from the file's first byte, whatever range it asks for.
Reply BurstThenDrip(const std::string& body, size_t burst, size_t drip, std::chrono::milliseconds interval) {
    return {.body = body,
            .delivery = Delivery::BurstThenDrip,
            .dripSize = drip,
            .dripInterval = interval,
            .burstSize = burst,
            .ignoresRange = true};
}

class StalledBundles : public EngineTest {
protected:
    StalledBundles() {
        installed.Pack();
        latest.Pack();
        crowded.AddArtBundles(9).Pack();
        smallArt.SetArtSize(kSmallArt).Pack();
    }

    static std::string Served(const GameRelease& release, const std::string& path) {
        return ToText(Files::Read(release.Mirror().string() + path));
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
    GameRelease crowded{"1.2.3"};
    GameRelease smallArt{"1.2.3"};
};

TEST_F(StalledBundles, EachEndsAtTheBoxWithinAMinuteOfItsRequestWhateverTheOthersBring) {
    const std::string art = GameRelease::PatchPath(GameRelease::kArtBundle);
    std::vector<std::string> nine;
    for (int i = 1; i <= 9; ++i) nine.push_back(GameRelease::PatchPath(Format("art/more{0}.orvo3d", i)));
    struct Stall {
        const char* name;
        const GameRelease* release;
        std::vector<std::string> stalled;
        /// The answer to each try of a stalled bundle, by the number of the try from 0, for its file's bytes.
        std::function<Reply(int, const std::string&)> answer;
        std::string honest;  // beside the stalls, sent a little above the floor
    };
    const Stall stalls[] = {
        {"headers alone on every try",
         &latest,
         {art},
         [](int, const std::string& body) { return Reply{.body = body, .delivery = Delivery::HeadersOnly}; }},
        {"a byte every 40 s",
         &latest,
         {art},
         [](int, const std::string& body) { return BurstThenDrip(body, 0, 1, 40s); }},
        {"40 KB at once and then a byte a second, on every try",
         &latest,
         {art},
         [](int, const std::string& body) { return BurstThenDrip(body, 40 << 10, 1, 1s); }},
        {"the first 90 % sent again on every try",
         &latest,
         {art},
         [](int, const std::string& body) { return BurstThenDrip(body, body.size() * 9 / 10, 0, 1s); }},
        {"the first 90 %, and then one byte on every try",
         &latest,
         {art},
         [](int tried, const std::string& body) {
             return BurstThenDrip(body, tried == 0 ? body.size() * 9 / 10 : 1, 0, 1s);
         }},
        {"nine that drip a byte every 40 s beside one sent at 1.2 KiB/s", &crowded, nine,
         [](int, const std::string& body) { return BurstThenDrip(body, 0, 1, 40s); }, art},
    };
    constexpr int kStalls = std::size(stalls);
    std::vector<double> seconds(kStalls);
    SideBySide(kStalls, [&](int index) {
        const Stall& stall = stalls[index];
        SCOPED_TRACE(stall.name);
        RequestClock requests;
        Installation device(installed);
        device.server.ServeFolder(stall.release->Mirror());
        for (const std::string& path : stall.stalled) {
            const std::string body = Served(*stall.release, path);
            const auto tries = std::make_shared<std::atomic<int>>(0);
            requests.Handle(device.server, path, [&stall, body, tries](const LoopbackHttpServer::Request&) {
                return stall.answer((*tries)++, body);
            });
        }
        if (!stall.honest.empty()) device.server.Serve(stall.honest, Honest(Served(*stall.release, stall.honest)));

        const Outcome outcome = RunUntilOver(device, nullptr, {}, kLongestRun);
        EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
        EXPECT_THAT(outcome.log, Not(HasSubstr(kRunning)));
        EXPECT_THAT(outcome.log, HasSubstr(kBelowItsFloor));
        EXPECT_LT(outcome.peakMemory, kMostMemoryUnderAttack);
        double longest = -1;
        for (const std::string& path : stall.stalled) {
            const double since = requests.SecondsSince(path);
            EXPECT_LT(since, kMostSecondsFromRequestToBox) << path;
            longest = std::max(longest, since);
        }
        EXPECT_GE(longest, 0) << "a stalled bundle was asked for";
        seconds[index] = longest;
        const std::set<std::string> recorded = stall.release->RecordedIn(device.Downloads());
        for (const std::string& path : stall.stalled)
            EXPECT_FALSE(recorded.contains(path.substr(GameRelease::PatchPath("").size()))) << path;
    });
    for (int index = 0; index < kStalls; ++index) {
        RecordProperty(Format("seconds from the request to the box under {0}", stalls[index].name),
                       std::to_string(seconds[index]));
    }
}

TEST_F(StalledBundles, ABundleSentALittleAboveTheFloorCompletes) {
    const std::string art = GameRelease::PatchPath(GameRelease::kArtBundle);
    Installation device(installed);
    device.server.ServeFolder(smallArt.Mirror());
    device.server.Serve(art, Honest(Served(smallArt, art)));
    const Outcome outcome = RunUntilOver(device, nullptr, {}, kLongestRun);
    EXPECT_THAT(outcome.log, HasSubstr(smallArt.RunningLine()));
    EXPECT_THAT(outcome.log, Not(HasSubstr(kRetryBox)));
    EXPECT_EQ(device.server.CountRequests(art), 1);
    EXPECT_THAT(smallArt.FindFaultsIn(device.Downloads(), installed), IsEmpty());
    RecordProperty("seconds of an update whose art comes at 1.2 KiB/s", std::to_string(outcome.seconds));
}

}  // namespace
