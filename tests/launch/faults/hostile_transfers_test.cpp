// The real program against a mirror, or a network in front of it, that tries to hold the launch, fill the memory or
// send the client to other servers. Each attempt ends at the box that offers another try within a minute, with little
// memory held, and leaves the download folder as it was; beside it, the same transfer where the check is off, or a
// well-behaved one, shows that the check is what stops it.
#include "launch/faults/under_attack.h"
#include "platform/base/json.h"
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
using Scheme = LoopbackHttpServer::Scheme;
namespace fs = std::filesystem;

namespace {

/// The package's own window, as it ships.
constexpr double kRateWindow = 30;
/// Short, so that a slow link spans several windows in a few seconds; the floor rate is the package's own.
constexpr double kShortRateWindow = 3;
constexpr std::int64_t kLargestConfigDownload = 1 << 20;
constexpr size_t kHugeBody = 64 << 20;
constexpr size_t kJustPastTheBound = 3 << 19;
constexpr std::chrono::milliseconds kTrickleInterval = 9s;
constexpr const char* kNotices = "/main/notice.json";

/// A JSON array of about `size` bytes, of one element over and over.
std::string ArrayOf(std::string_view element, size_t size) {
    std::string array = "[";
    array.reserve(size + element.size() + 1);
    while (array.size() + element.size() + 1 < size) array.append(element).append(",");
    return array.append(element).append("]");
}

class HostileTransfers : public EngineTest {
protected:
    HostileTransfers() {
        guarded.Pack();
        WithSettings(shortWindow, Format(R"("DownloadRateWindow": {0})", kShortRateWindow)).Pack();
        WithSettings(unguarded, R"("LeastDownloadRate": 0, "LargestConfigDownload": 0, "LaunchStepDeadline": 0)")
            .Pack();
        latest.Pack();
    }

    Outcome RunUnderAttack(Installation& device, const std::function<void(Installation&)>& stage,
                           const ChildProcess::Limits& limits = {}) const {
        return ::RunUnderAttack(device, guarded, latest, stage, limits);
    }

    std::string Served(const std::string& path) const { return ToText(Files::Read(latest.Mirror().string() + path)); }

    /// The package with the bounds as it ships.
    GameRelease guarded{"1.2.0"};
    /// With a short window for the floor rate.
    GameRelease shortWindow{"1.2.0"};
    /// Neither a floor rate, nor a bound for the configuration of its own, nor a deadline for a step of the launch.
    GameRelease unguarded{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

TEST_F(HostileTransfers, AServerListThatTricklesEndsAsAStallDoesAndASlowRealLinkCompletes) {
    const Reply trickle = {
        .body = Served(kServerList), .delivery = Delivery::Dripping, .dripInterval = kTrickleInterval};
    Installation attacked(guarded);
    Installation unchecked(unguarded);
    unchecked.server.ServeFolder(latest.Mirror());
    unchecked.server.Serve(kServerList, trickle);
    // Its 200 KB at 20 KiB/s take several windows, each well above the floor of 1 KiB/s.
    const std::string artPath = Format("/{0}/{1}", GameRelease::kPatchFolder, GameRelease::kArtBundle);
    Installation slow(shortWindow);
    slow.server.ServeFolder(latest.Mirror());
    slow.server.Serve(
        artPath, {.body = Served(artPath), .delivery = Delivery::Dripping, .dripSize = 4096, .dripInterval = 200ms});

    std::atomic<double> boxShown = -1;
    SideBySide({
        [&] {
            const Outcome outcome =
                RunUnderAttack(attacked, [&](Installation& device) { device.server.Serve(kServerList, trickle); });
            boxShown = outcome.seconds;
            EXPECT_THAT(outcome.log, HasSubstr(",error:HttpDownloader timeout,retry:1"));
            EXPECT_THAT(outcome.log, Not(HasSubstr(",error:HttpDownloader timeout,retry:2")));
            EXPECT_THAT(outcome.log, HasSubstr("[DownloadAndWriteToFile]main/server_list.json,HttpDownloader timeout"));
        },
        [&] {
            // As long as the attack took to end at the box, and a window more.
            const auto isLongEnough = [&](double seconds) { return boxShown >= 0 && seconds > boxShown + kRateWindow; };
            const Outcome outcome = RunUntilOver(unchecked, isLongEnough);
            EXPECT_THAT(outcome.log, Not(HasSubstr("HttpDownloader timeout")));
            EXPECT_THAT(outcome.log, Not(HasSubstr(kRetryBox)));
            EXPECT_EQ(unchecked.server.CountRequests(kServerList), 1) << "one try, still running";
        },
        [&] {
            const Outcome outcome = RunUntilOver(slow);
            EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
            EXPECT_GT(outcome.seconds, 2 * kShortRateWindow) << "the art came slowly";
            EXPECT_EQ(slow.server.CountRequests(artPath), 1);
        },
    });
}

TEST_F(HostileTransfers, AHugeConfigurationFileStopsAtItsBound) {
    struct Attack {
        const char* path;
        const char* element;
        Delivery delivery;
        // Where the bound is off, a file just past it is read: this says so. A notice of empty objects would log a
        // line for each, so that one is made of empty lists, which the client passes over without a word.
        const char* controlElement;
        const char* takenLine;
    };
    const Attack attacks[] = {
        {kServerList, "{}", Delivery::Whole, "{}", "Failed to load serverlist config!"},
        {kServerList, "[]", Delivery::WithoutLength, "[]", "Failed to load serverlist config!"},
        {kNotices, "{}", Delivery::Whole, "[]", "===>Get group files complete<==="},
    };
    std::vector<std::function<void()>> runs;
    for (const Attack& attack : attacks) {
        const std::string name = Format("{0} of {1} over and over", attack.path, attack.element);
        runs.push_back([&, name] {
            SCOPED_TRACE(name);
            Installation device(guarded);
            const Outcome outcome = RunUnderAttack(device, [&](Installation& attacked) {
                attacked.server.Serve(attack.path,
                                      {.body = ArrayOf(attack.element, kHugeBody), .delivery = attack.delivery});
            });
            const std::string file = std::string(attack.path).substr(1);
            EXPECT_EQ(device.server.CountRequests(attack.path), 2)
                << "once on the earlier day, and one try under attack";
            EXPECT_THAT(outcome.log, HasSubstr(Format("[DownloadAndWriteToFile]{0},", file)));
            EXPECT_THAT(outcome.log,
                        HasSubstr(Format("sends more than the {0} bytes that it may", kLargestConfigDownload)));
            EXPECT_THAT(outcome.log, Not(HasSubstr(attack.takenLine)));
        });
        runs.push_back([&, name] {
            SCOPED_TRACE(name + ", past the bound where it is off");
            Installation device(unguarded);
            device.server.ServeFolder(latest.Mirror());
            const std::string body = ArrayOf(attack.controlElement, kJustPastTheBound);
            device.server.Serve(attack.path, {.body = body, .delivery = attack.delivery});
            device.server.Serve(std::string(attack.path).append(FileSignature::kSuffix),
                                {.body = GameRelease::SignatureOf(body, std::string_view(attack.path).substr(1))});
            const Outcome outcome = RunUntilOver(device);
            EXPECT_THAT(outcome.log, HasSubstr(attack.takenLine));
            EXPECT_THAT(outcome.log, Not(HasSubstr("sends more than")));
        });
    }
    SideBySide(runs);
}

TEST_F(HostileTransfers, UnderAServerListThatCameOverHttpsTheBundlesComeOverHttpsToo) {
    LoopbackHttpServer plain;
    plain.ServeFolder(latest.Mirror());
    Json list = ParseJson(Served(kServerList), "server_list.json");
    list["patch_url"] = plain.Url("/main/assets");
    // Signed by the team, so that the address is all that stops it.
    const auto stage = [&](Installation& device) {
        device.server.Serve(kServerList, {.body = list.dump()});
        device.server.Serve(std::string(kServerList).append(FileSignature::kSuffix),
                            {.body = GameRelease::SignatureOf(list.dump(), std::string_view(kServerList).substr(1))});
    };
    Installation secure(guarded, Scheme::Https);
    // Without https, the list is as open to change as the bundles, and they may come as they will.
    Installation insecure(guarded);
    insecure.server.ServeFolder(latest.Mirror());
    stage(insecure);

    const Outcome attack = RunUnderAttack(secure, stage);
    EXPECT_THAT(attack.log, HasSubstr(Format("the patch_url \"{0}\" of server_list.json is refused: the list came "
                                             "over https, and its bundles must too",
                                             plain.Url("/main/assets"))));
    EXPECT_TRUE(plain.Requests().empty());

    const Outcome control = RunUntilOver(insecure);
    EXPECT_THAT(control.log, HasSubstr(latest.RunningLine()));
    EXPECT_FALSE(plain.Requests().empty());
    EXPECT_LT(control.peakMemory, kMostMemoryUnderAttack) << "a whole update, for comparison";
    RecordProperty("peak_memory_of_an_update", std::to_string(control.peakMemory));
}

}  // namespace
