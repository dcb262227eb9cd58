// The real program against a mirror that holds a step of the launch as long as it can: after its headers it sends
// nothing, or stops short of the length it announced, or trickles just above the floor rate without end, or lets the
// list's signature stall. Each attack ends at the box within a minute of the first request, with little memory held
// and the download folder as it was; beside it, the same attack on a package whose deadline is off is still waiting
// well after that box.
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "support/engine/engine_test.h"
#include "support/launch/game_release.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Delivery = LoopbackHttpServer::Delivery;
using Reply = LoopbackHttpServer::Reply;

namespace {

/// How long after the guarded client's box the other must still be waiting.
constexpr double kWellAfterTheBox = 10;
constexpr const char* kDeadlinePassed = "the 40 s that this step of the launch may take have passed";

class LaunchDeadlines : public EngineTest {
protected:
    LaunchDeadlines() {
        guarded.Pack();
        WithSettings(withoutDeadline, R"("LaunchStepDeadline": 0)").Pack();
        latest.Pack();
    }

    std::string Served(const std::string& path) const { return ToText(Files::Read(latest.Mirror().string() + path)); }

    /// The package with its deadline as it ships.
    GameRelease guarded{"1.2.0"};
    GameRelease withoutDeadline{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

TEST_F(LaunchDeadlines, EveryWayOfHoldingAStepEndsAtTheBoxWithinAMinute) {
    struct Attack {
        const char* name;
        std::string path;
        Reply reply;
        const char* logLine;
    };
    const std::string servers = Served(kServerList);
    const Attack attacks[] = {
        {"a server list without end at 1,300 bytes a second",
         kServerList,
         {.body = servers, .delivery = Delivery::EndlessDripping, .dripSize = 130, .dripInterval = 100ms},
         kDeadlinePassed},
        {"a server list without end at 1.2 KiB a second in one-byte chunks",
         kServerList,
         {.body = servers, .delivery = Delivery::EndlessDripping, .dripSize = 1, .dripInterval = 814us},
         kDeadlinePassed},
        {"a server list's headers, and then nothing",
         kServerList,
         {.body = servers, .delivery = Delivery::HeadersOnly},
         kDeadlinePassed},
        {"a server list that stops halfway through the length it announced",
         kServerList,
         {.body = servers, .delivery = Delivery::Stalled},
         kDeadlinePassed},
        {"the list's digest's headers, and then nothing",
         GameRelease::PatchPath("FileList.json.md5"),
         {.body = Served(GameRelease::PatchPath("FileList.json.md5")), .delivery = Delivery::HeadersOnly},
         kDeadlinePassed},
        {"a signature of the list that stalls",
         GameRelease::PatchPath("FileList.json.sig"),
         {.body = Served(GameRelease::PatchPath("FileList.json.sig")), .delivery = Delivery::HeadersOnly},
         "FileList.json.sig: no signature came within"},
    };
    constexpr int kAttacks = std::size(attacks);
    std::vector<std::atomic<double>> boxShown(kAttacks);
    for (auto& seconds : boxShown) seconds = -1;

    SideBySide(2 * kAttacks, [&](int run) {
        const int index = run / 2;
        const Attack& attack = attacks[index];
        SCOPED_TRACE(attack.name);
        if (run % 2 == 0) {
            Installation device(guarded);
            const Outcome outcome = RunUnderAttack(device, guarded, latest, [&](Installation& attacked) {
                attacked.server.Serve(attack.path, attack.reply);
            });
            boxShown[index] = outcome.seconds;
            EXPECT_THAT(outcome.log, HasSubstr(attack.logLine));
            return;
        }
        Installation device(withoutDeadline);
        device.server.ServeFolder(latest.Mirror());
        device.server.Serve(attack.path, attack.reply);
        const auto isWellAfterTheBox = [&](double seconds) {
            return boxShown[index] >= 0 && seconds > boxShown[index] + kWellAfterTheBox;
        };
        const Outcome outcome = RunUntilOver(device, isWellAfterTheBox);
        EXPECT_THAT(outcome.log, Not(HasSubstr(kRetryBox)));
        EXPECT_THAT(outcome.log, Not(HasSubstr(kRunning)));
        EXPECT_THAT(outcome.log, Not(HasSubstr(kDeadlinePassed)));
    });
    for (int index = 0; index < kAttacks; ++index) {
        RecordProperty(Format("seconds to the box under {0}", attacks[index].name), std::to_string(boxShown[index]));
    }
}

}  // namespace
