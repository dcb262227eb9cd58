#include "launch/download/http_downloader.h"

#include <atomic>

#include "support/engine/engine_test.h"
#include "support/http/loopback_http_server.h"

using namespace engine;
using namespace testing;
using KavoGame::Network::HttpDownloader;
using Delivery = LoopbackHttpServer::Delivery;
using Reply = LoopbackHttpServer::Reply;

namespace {

/// A mirror fails a file after its five tries, with waits of 0, 1, 2, 4 and 8 s before them.
constexpr double kWaitsOnOneMirror = 15;
constexpr double kStallSeconds = 10;

class Downloading : public EngineTest {
protected:
    /// Runs one download to its end, and gives the virtual seconds that it took.
    double Fetch(HttpDownloader& downloader, const std::string& file) {
        const double start = clock->RealSeconds();
        const RoutineHandle run = StartDetachedRoutine(downloader.Download(file));
        EXPECT_TRUE(RunUntilInRealTime([&] { return !run.IsRunning(); }));
        EXPECT_TRUE(downloader.isDone);
        return clock->RealSeconds() - start;
    }
};

TEST_F(Downloading, TenSecondsWithoutAByteFailTheTryAndTheNextTryGetsTheFile) {
    LoopbackHttpServer server;
    const std::string body = "0123456789";
    std::atomic<int> asked = 0;
    server.Handle("/f", [&](const auto&) {
        return Reply{.body = body, .delivery = ++asked == 1 ? Delivery::Stalled : Delivery::Whole};
    });
    HttpDownloader downloader({server.Url()});
    const RoutineHandle run = StartDetachedRoutine(downloader.Download("/f"));

    ASSERT_TRUE(RunUntilInRealTime([&] { return downloader.progress > 0; }));
    const double lastByte = clock->RealSeconds();
    ASSERT_TRUE(RunUntilInRealTime([&] { return log.Has(",error:HttpDownloader timeout,retry:1"); }));
    const double silence = clock->RealSeconds() - lastByte;
    EXPECT_GT(silence, kStallSeconds);
    EXPECT_LT(silence, kStallSeconds + 0.1);

    ASSERT_TRUE(RunUntilInRealTime([&] { return !run.IsRunning(); }));
    EXPECT_TRUE(downloader.isDone);
    EXPECT_EQ(downloader.error, "");
    EXPECT_EQ(ToText(downloader.bytes), body);
    EXPECT_EQ(asked, 2);
}

TEST_F(Downloading, AMirrorThatBringsLessThanTheFloorRateOverAWindowFailsAtOnceAndASlowButRealOneCompletes) {
    using namespace std::chrono_literals;
    constexpr double kWindow = 4;
    constexpr std::int64_t kLeastRate = 1024;
    // Virtual time runs faster than the server's, which keeps either pace well away from the floor.
    struct Case {
        const char* name;
        size_t size;
        size_t dripSize;
        std::chrono::milliseconds dripInterval;
        bool isTrickle;
    };
    const Case cases[] = {
        {"a byte now and then, never long enough apart to stall", 1000, 1, 100ms, true},
        {"a slow link, over many windows", 800'000, 4096, 20ms, false},
    };
    for (const Case& pace : cases) {
        SCOPED_TRACE(pace.name);
        LoopbackHttpServer server;
        const std::string body(pace.size, 'x');
        server.Serve("/f", {.body = body,
                            .delivery = Delivery::Dripping,
                            .dripSize = pace.dripSize,
                            .dripInterval = pace.dripInterval});
        HttpDownloader downloader({server.Url()});
        downloader.leastRate = kLeastRate;
        downloader.rateWindow = kWindow;
        const RoutineHandle run = StartDetachedRoutine(downloader.Download("/f"));

        if (pace.isTrickle) {
            const double start = clock->RealSeconds();
            ASSERT_TRUE(RunUntilInRealTime([&] { return !run.IsRunning(); }));
            EXPECT_NEAR(clock->RealSeconds() - start, kWindow, 0.1);
            EXPECT_TRUE(log.Has(",error:HttpDownloader timeout,retry:1"));
            EXPECT_EQ(downloader.error, "HttpDownloader timeout");
            EXPECT_EQ(server.Requests().size(), 1U) << "a mirror that trickles gets no second try";
            continue;
        }
        const double start = clock->RealSeconds();
        ASSERT_TRUE(RunUntilInRealTime([&] { return !run.IsRunning(); }));
        EXPECT_GT(clock->RealSeconds() - start, 2 * kWindow);
        EXPECT_EQ(downloader.error, "");
        EXPECT_EQ(downloader.bytes.size(), body.size());
        EXPECT_EQ(server.Requests().size(), 1U);
    }
}

TEST_F(Downloading, AFailedMirrorGoesToTheBackAndTheNextFileStartsOnTheOneThatAnswered) {
    LoopbackHttpServer first, second, good;
    std::atomic<double> firstFifthTry = 0, secondFirstTry = 0;
    std::atomic<int> firstTries = 0;
    first.Handle("/a", [&](const auto&) {
        if (++firstTries == 5) firstFifthTry = clock->RealSeconds();
        return Reply{.status = 404};
    });
    second.Handle("/a", [&](const auto&) {
        if (secondFirstTry == 0) secondFirstTry = clock->RealSeconds();
        return Reply{.status = 404};
    });
    good.Serve("/a", {.body = "a"});
    good.Serve("/b", {.body = "b"});
    HttpDownloader downloader({first.Url(), second.Url(), good.Url()});

    EXPECT_GE(Fetch(downloader, "/a"), 2 * kWaitsOnOneMirror);
    EXPECT_EQ(ToText(downloader.bytes), "a");
    EXPECT_EQ(first.Requests().size(), 5U);
    EXPECT_EQ(second.Requests().size(), 5U);
    EXPECT_LT(secondFirstTry - firstFifthTry, 0.5);  // a new mirror starts without a wait
    EXPECT_EQ(downloader.CurrentUrl(), good.Url());

    EXPECT_LT(Fetch(downloader, "/b"), 1);
    EXPECT_EQ(ToText(downloader.bytes), "b");
    EXPECT_EQ(first.Requests().size() + second.Requests().size(), 10U);

    // When all fail, the last failure is kept and the queue has come round to where it began.
    EXPECT_GE(Fetch(downloader, "/none"), 3 * kWaitsOnOneMirror);
    EXPECT_THAT(downloader.error, HasSubstr("404"));
    EXPECT_EQ(good.CountRequests("/none") + first.CountRequests("/none") + second.CountRequests("/none"), 15);
    EXPECT_EQ(downloader.CurrentUrl(), good.Url());

    HttpDownloader nowhere({});
    Fetch(nowhere, "/a");
    EXPECT_EQ(nowhere.error, "HttpDownloader has no address");
}

}  // namespace
