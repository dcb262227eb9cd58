// A name server that hears every question and answers none: no poll of a transfer that waits for it, nor its end,
// holds up the frame that calls it, and the transfer ends at its own time; beside it, a name that does not exist
// fails at once.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/os/net/http_request.h"
#include "platform/os/net/own_names.h"
#include "support/http/loopback_http_server.h"
#include "support/http/own_network.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;

/// Longer than any frame may take.
constexpr auto kLongestFrame = 100ms;
constexpr double kTimeout = 2;
/// The name servers keep the client waiting far longer than the transfer may take.
constexpr const char* kSilentServers =
    "nameserver 192.0.2.1\nnameserver 192.0.2.1\nnameserver 192.0.2.1\noptions timeout:10 attempts:1\n";
/// Nothing listens there: every question is refused at once.
constexpr const char* kAbsentServers = "nameserver 127.0.0.1\n";

/// A port 53 that takes every question and answers none, on the side where it is made.
class SilentNameServer {
public:
    SilentNameServer() : m_Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(53)};
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        m_IsListening = bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~SilentNameServer() { close(m_Socket); }
    SilentNameServer(const SilentNameServer&) = delete;
    SilentNameServer& operator=(const SilentNameServer&) = delete;
    bool IsListening() const { return m_IsListening; }

private:
    int m_Socket;
    bool m_IsListening = false;
};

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
        failure = WithOwnNames("", kSilentServers, [&] {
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
        failure = WithOwnNames("", kAbsentServers, [&] {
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
