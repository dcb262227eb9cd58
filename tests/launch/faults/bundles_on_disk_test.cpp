// The real program against a release of ten bundles of 14 MB: honestly, and from a mirror that sends each of them
// but its last byte and then nothing, and on every try the same bytes again with 200. The bundles go to their draft
// files as they come and are checked from there, so that memory stays far below the bound either way, and the
// attack ends at the box with nothing of them stored.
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

constexpr size_t kLargeBundle = 14 << 20;
constexpr int kMoreArtBundles = 9;
constexpr auto kLongestRun = 4min;

class BundlesOnDisk : public EngineTest {
protected:
    BundlesOnDisk() {
        installed.Pack();
        large.SetArtSize(kLargeBundle).AddArtBundles(kMoreArtBundles, kLargeBundle).Pack();
    }

    GameRelease installed{"1.2.0"};
    GameRelease large{"1.2.3"};
};

TEST_F(BundlesOnDisk, TenLargeBundlesHeldAByteShortAndSentAgainStayFarBelowTheMemoryBound) {
    std::vector<std::string> arts = {GameRelease::PatchPath(GameRelease::kArtBundle)};
    for (int i = 1; i <= kMoreArtBundles; ++i) arts.push_back(GameRelease::PatchPath(Format("art/more{0}.orvo3d", i)));
    Outcome attack, honest;
    SideBySide({
        [&] {
            Installation device(installed);
            device.server.ServeFolder(large.Mirror());
            for (const std::string& path : arts) {
                const std::string body = ToText(Files::Read(large.Mirror().string() + path));
                device.server.Serve(path, {.body = body,
                                           .delivery = Delivery::BurstThenDrip,
                                           .dripSize = 0,
                                           .burstSize = body.size() - 1,
                                           .ignoresRange = true});
            }
            attack = RunUntilOver(device, nullptr, {}, kLongestRun);
            EXPECT_THAT(attack.log, HasSubstr(kRetryBox));
            EXPECT_THAT(attack.log, Not(HasSubstr(kRunning)));
            EXPECT_THAT(attack.log, HasSubstr("so it gets no more tries"));
            EXPECT_LT(attack.peakMemory, kMostMemoryUnderAttack);
            EXPECT_GE(device.server.CountRequests(arts.front()), 2) << "tried again";
            const std::set<std::string> recorded = large.RecordedIn(device.Downloads());
            for (const std::string& path : arts)
                EXPECT_FALSE(recorded.contains(path.substr(GameRelease::PatchPath("").size()))) << path;
        },
        [&] {
            Installation device(installed);
            device.server.ServeFolder(large.Mirror());
            honest = RunUntilOver(device, nullptr, {}, kLongestRun);
            EXPECT_THAT(honest.log, HasSubstr(large.RunningLine()));
            EXPECT_LT(honest.peakMemory, kMostMemoryUnderAttack);
            EXPECT_THAT(large.FindFaultsIn(device.Downloads(), installed), IsEmpty());
        },
    });
    RecordProperty("peak memory with ten 14 MB bundles held a byte short and sent again",
                   std::to_string(attack.peakMemory));
    RecordProperty("peak memory of an honest update of ten 14 MB bundles", std::to_string(honest.peakMemory));
}

}  // namespace
