// A name server that hears every question and answers none: no poll of a transfer that waits for it, nor its end,
// holds up the frame that calls it, and the transfer ends at its own time; beside it, a name that does not exist
// fails at once.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/os/net/http_request.h"
#include "support/http/loopback_http_server.h"
#include "support/http/own_names.h"
#include "support/http/own_network.h"
#include "support/http/silent_name_server.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;

/// Longer than any frame may take.
constexpr auto kLongestFrame = 100ms;
constexpr double kTimeout = 2;
struct Polled {
    std::chrono::duration<double> longestPoll{};
    std::chrono::duration<double> total{};
};

/// Polls as a frame does until the transfer is over.
Polled PollUntilOver(HttpRequest& request) {
    Polled polled;
    const auto begun = Clock::now();
    for (bool isOver = false; !isOver && Clock::now() - begun < 60s;) {
        const auto before = Clock::now();
        isOver = request.Poll();
        polled.longestPoll = std::max<std::chrono::duration<double>>(polled.longestPoll, Clock::now() - before);
        std::this_thread::sleep_for(10ms);
    }
    polled.total = Clock::now() - begun;
    return polled;
}

TEST(HttpRequest, ALookupThatNeverAnswersHoldsUpNoFrameAndEndsAtItsTime) {
    std::string failure;
    const std::string noNetwork = OwnNetwork::Run([&](OwnNetwork& network) {
        const auto nameServer = network.MadeOnFarSide([] { return std::make_unique<SilentNameServer>(); });
        ASSERT_TRUE(nameServer->IsListening());
        const auto mirror = network.MadeOnFarSide([] {
            return std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Scheme::Http, OwnNetwork::kFarAddress);
        });
        mirror->Serve("/moved", {.status = 302, .headers = {{"Location", "http://onward.hangs.test/file"}}});
        failure = WithOwnNames("", SilentNameServer::kThreeSilentServers, [&] {
            const std::string urls[] = {"http://mirror.hangs.test/file", mirror->Url("/moved")};
            for (const std::string& url : urls) {
                SCOPED_TRACE(url);
                HttpRequest request(url, {.timeoutSeconds = kTimeout});
                const Polled polled = PollUntilOver(request);
                EXPECT_THAT(request.ErrorText(), HasSubstr("takes more than the 2 seconds that it may"));
                EXPECT_FALSE(request.IsRefused()) << "a name server may answer on the next try";
                EXPECT_LT(polled.longestPoll, kLongestFrame);
                EXPECT_LT(polled.total.count(), kTimeout + 1);
            }
            // A socks proxy of the kind that takes an address: the name is still looked up here, off the poll.
            setenv("http_proxy", "socks5://127.0.0.1:1", 1);
            HttpRequest throughSocks(urls[0], {.timeoutSeconds = kTimeout});
            const Polled throughSocksPolled = PollUntilOver(throughSocks);
            unsetenv("http_proxy");
            EXPECT_THAT(throughSocks.ErrorText(), HasSubstr("takes more than the 2 seconds that it may"));
            EXPECT_LT(throughSocksPolled.longestPoll, kLongestFrame);

            for (const std::string& url : urls) {
                const auto before = Clock::now();
                {
                    HttpRequest abandoned(url);
                    for (int poll = 0; poll < 20; ++poll, std::this_thread::sleep_for(10ms)) abandoned.Poll();
                }
                EXPECT_LT(Clock::now() - before, 200ms + kLongestFrame) << "ended in the midst of its lookup: " << url;
            }
        });
        if (!failure.empty()) return;
        failure = WithOwnNames("", SilentNameServer::kRefusingServer, [&] {
            HttpRequest absent("http://absent.test/file", {.timeoutSeconds = kTimeout});
            const Polled polled = PollUntilOver(absent);
            EXPECT_EQ(absent.ErrorText(), "Could not resolve host: absent.test");
            EXPECT_LT(polled.total.count(), 1);
        });
    });
    if (!noNetwork.empty()) GTEST_SKIP() << noNetwork;
    if (!failure.empty()) GTEST_SKIP() << failure;
}

}  // namespace
