// The real program against a mirror on the far side that redirects a step of the launch to a name whose three name
// servers never answer: the launch screen keeps drawing, and the step ends at the box within its deadline, as any
// stall does. Beside it, a name that does not exist ends at the box at once.
#include <signal.h>

#include <regex>
#include <thread>

#include "launch/faults/attacked_update.h"
#include "launch/faults/request_clock.h"
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "support/engine/engine_test.h"
#include "support/http/own_names.h"
#include "support/http/own_network.h"
#include "support/http/silent_name_server.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using Reply = LoopbackHttpServer::Reply;

namespace {

/// The client logs each frame that holds the screen still for longer than this.
constexpr int kLongestFrameMilliseconds = 100;
/// The configuration step's deadline as the package ships it, and how soon after it the box must come.
constexpr double kStepDeadline = 40;
constexpr double kBoxAfterTheDeadline = 5;
constexpr const char* kHangingName = "mirror.hangs.test";
/// The launch's first request, and the line that it logs just before.
constexpr const char* kFirstRequest = "/package.json";
constexpr const char* kBeforeTheFirstRequest = "isReadLocalSJson";
/// A client asked to quit does so within a few frames, also in the midst of a lookup.
constexpr auto kMostWaitToQuit = std::chrono::seconds(3);
/// A bundle has no step deadline: its tries end by their silence. Frozen frames held its box back to 155 s.
constexpr auto kMostWaitForABundlesBox = std::chrono::seconds(120);
/// From a bundle's request to its box, however its mirror stalls it.
constexpr double kMostSecondsFromABundlesRequestToItsBox = 60;

/// The longest of the frames that the client logged as slow; 0 where it logged none.
int LongestFrame(const std::string& log) {
    static const std::regex slowFrame("A frame took ([0-9]+) ms");
    int longest = 0;
    for (std::sregex_iterator match(log.begin(), log.end(), slowFrame), end; match != end; ++match) {
        longest = std::max(longest, std::stoi((*match)[1]));
    }
    return longest;
}

class HangingLookups : public AttackedUpdate {
protected:
    /// Runs the attack on a client of its own whose names come from these name servers.
    Outcome RunWithNameServers(const OwnNetwork& network, const std::string& nameServers) const {
        Outcome outcome;
        const std::string failure = WithOwnNames("", nameServers, [&] {
            const auto device = WithFarMirror(network);
            const auto stage = [&](Installation& attacked) {
                attacked.server.Serve(
                    kServerList,
                    Reply{.status = 302,
                          .headers = {{"Location", Format("http://{0}:{1}{2}", kHangingName, 80, kServerList)}}});
            };
            outcome = RunUnderAttack(*device, guarded, latest, stage, {.environment = kWithoutProxies});
        });
        EXPECT_EQ(failure, "");
        return outcome;
    }

    /// Brings the client to the earlier release, then runs it on the latest, whose version bundle redirects to the
    /// name, until the box.
    Outcome RunBundleWithNameServers(const OwnNetwork& network, const std::string& nameServers) const {
        Outcome outcome;
        const std::string failure = WithOwnNames("", nameServers, [&] {
            const auto device = WithFarMirror(network);
            device->server.ServeFolder(guarded.Mirror());
            EXPECT_THAT(device->Run({.environment = kWithoutProxies}), HasSubstr(guarded.RunningLine()));
            device->server.ServeFolder(latest.Mirror());
            const std::string bundle = GameRelease::PatchPath(GameRelease::kVersionBundle);
            RequestClock requests;
            requests.Answer(
                device->server, bundle,
                Reply{.status = 302, .headers = {{"Location", Format("http://{0}{1}", kHangingName, bundle)}}});
            outcome = RunUntilOver(*device, nullptr, {.environment = kWithoutProxies}, kMostWaitForABundlesBox);
            EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
            const double sinceTheRequest = requests.SecondsSince(bundle);
            EXPECT_GE(sinceTheRequest, 0) << "the version bundle was asked for";
            EXPECT_LT(sinceTheRequest, kMostSecondsFromABundlesRequestToItsBox) << outcome.log;
        });
        EXPECT_EQ(failure, "");
        return outcome;
    }
};

TEST_F(HangingLookups, ALookupThatNeverAnswersHoldsUpNoFrameAndEndsAtTheStepsBox) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        const auto nameServer = network.MadeOnFarSide([] { return std::make_unique<SilentNameServer>(); });
        ASSERT_TRUE(nameServer->IsListening());
        Outcome hanging;
        Outcome absent;
        SideBySide({[&] { hanging = RunWithNameServers(network, SilentNameServer::kThreeSilentServers); },
                    [&] { absent = RunWithNameServers(network, SilentNameServer::kRefusingServer); }});

        EXPECT_THAT(hanging.log, HasSubstr("the 40 s that this step of the launch may take have passed"));
        EXPECT_LT(hanging.seconds, kStepDeadline + kBoxAfterTheDeadline);
        EXPECT_LT(LongestFrame(hanging.log), kLongestFrameMilliseconds) << hanging.log;
        RecordProperty("seconds_to_the_box", std::to_string(hanging.seconds));
        RecordProperty("longest_frame_ms", std::to_string(LongestFrame(hanging.log)));

        EXPECT_THAT(absent.log, HasSubstr(Format("Could not resolve host: {0}", kHangingName)));
        EXPECT_LT(absent.seconds, kStepDeadline) << "a name that does not exist is known to be so at once";
        EXPECT_LT(LongestFrame(absent.log), kLongestFrameMilliseconds) << absent.log;
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST_F(HangingLookups, ABundleWhoseLookupNeverAnswersHoldsUpNoFrame) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        const auto nameServer = network.MadeOnFarSide([] { return std::make_unique<SilentNameServer>(); });
        ASSERT_TRUE(nameServer->IsListening());
        Outcome hanging;
        Outcome absent;
        SideBySide({[&] { hanging = RunBundleWithNameServers(network, SilentNameServer::kThreeSilentServers); },
                    [&] { absent = RunBundleWithNameServers(network, SilentNameServer::kRefusingServer); }});
        EXPECT_LT(LongestFrame(hanging.log), kLongestFrameMilliseconds) << hanging.log;
        EXPECT_LT(LongestFrame(absent.log), kLongestFrameMilliseconds) << absent.log;
        EXPECT_THAT(absent.log, HasSubstr(Format("Could not resolve host: {0}", kHangingName)));
        RecordProperty("seconds_to_the_box", std::to_string(hanging.seconds));
        RecordProperty("seconds_to_the_box_of_an_absent_name", std::to_string(absent.seconds));
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST_F(HangingLookups, TheClientQuitsAtOnceInTheMidstOfALookup) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        const auto nameServer = network.MadeOnFarSide([] { return std::make_unique<SilentNameServer>(); });
        ASSERT_TRUE(nameServer->IsListening());
        const std::string noNames = WithOwnNames("", SilentNameServer::kThreeSilentServers, [&] {
            const auto device = WithFarMirror(network);
            device->server.ServeFolder(latest.Mirror());
            device->server.Serve(
                kFirstRequest,
                Reply{.status = 302, .headers = {{"Location", Format("http://{0}{1}", kHangingName, kFirstRequest)}}});
            ChildProcess client = device->Start({.environment = kWithoutProxies});
            const std::string& log = client.Output();
            ASSERT_TRUE(client.WaitFor(kBeforeTheFirstRequest)) << log;
            // The redirect's lookup has begun, and waits for the silent name servers.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const auto asked = std::chrono::steady_clock::now();
            kill(client.Id(), SIGTERM);
            EXPECT_FALSE(client.WaitUntil([] { return false; }, kMostWaitToQuit)) << "it still runs\n" << log;
            EXPECT_LT(std::chrono::steady_clock::now() - asked, kMostWaitToQuit);
            EXPECT_THAT(log, Not(HasSubstr("Sanitizer")));
            EXPECT_THAT(log, Not(HasSubstr("runtime error")));
        });
        EXPECT_EQ(noNames, "");
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

}  // namespace
