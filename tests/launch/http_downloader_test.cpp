/*
 * Runs whole downloads against loopback HTTP servers that stall, drip, refuse or ignore a range,
 * and checks what the player would be left with. A test scripts the replies by path, sets the
 * limits as fields of the downloader, starts its routine and pumps frames until the routine ends.
 * It then compares three records: the seconds on the virtual clock, the requests that each server
 * saw, and the error or log lines. Where a byte rate decides the outcome near its limit, frames
 * must follow the wall clock; elsewhere virtual time may run ahead of the servers. The log keeps
 * its lines from one case of a test to the next, so some cases compare counts taken before and
 * after.
 */
#include "launch/download/http_downloader.h"

#include <atomic>
#include <thread>

#include "launch/launch_test.h"
#include "platform/os/clocks.h"
#include "platform/os/draft_file.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/time.h"

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
using KavoGame::Network::Deadline;
using KavoGame::Network::HttpDownloader;
using Delivery = LoopbackHttpServer::Delivery;
using Reply = LoopbackHttpServer::Reply;

namespace {

/// A mirror fails a file after its five tries, with waits of 0, 1, 2, 4 and 8 s before them.
constexpr double kWaitsOnOneMirror = 15;
// No test hands this to a downloader, so it has to agree with the limit that the downloader
// applies by itself.
constexpr double kStallSeconds = 10;
// In bytes a second. One expected log line below spells it out as 1024, so the two must change
// together.
constexpr std::int64_t kLeastRate = 1024;

class Downloading : public EngineTest {
protected:
    // Under this clamp of a third of a second, a longer frame moves game time by less than the
    // clock, and so a limit counted in the wrong one of the two shows up as a wrong duration.
    Downloading() { Time::SetMaximumDeltaTime(kShippedFrameClamp); }
    // The scale is global and outlives the fixture; without this, a test that ends at a scale of
    // 10 would pass it on to the next.
    ~Downloading() override { Time::SetTimeScale(1); }

    /// Frames a few milliseconds apart whose length is the time that passed, so that the virtual clock keeps pace
    /// with the servers. False after `seconds`.
    [[nodiscard]] bool RunInStepWithTheWall(const std::function<bool()>& condition, double seconds = 30) {
        const SystemClock wall;
        double lastFrame = 0;
        while (!condition()) {
            // The limit is in wall seconds. The condition is tested first, so one that came true
            // in the last frame still counts.
            if (wall.RealSeconds() >= seconds) return false;
            std::this_thread::sleep_for(5ms);
            const double now = wall.RealSeconds();
            // The exchange gives the previous reading and stores the new one: readings of 0.006
            // and 0.013 make a step of 7 ms. Time spent inside a step falls into the next one, so
            // the clocks do not drift apart.
            StepBy(now - std::exchange(lastFrame, now));
        }
        return true;
    }

    /// Runs one download to its end, and gives the virtual seconds that it took.
    double Fetch(HttpDownloader& downloader, const std::string& file) {
        const double start = clock->RealSeconds();
        const RoutineHandle run = StartDetachedRoutine(downloader.Download(file));
        // An EXPECT, since an ASSERT cannot return from a function that gives a value.
        EXPECT_TRUE(RunUntilInRealTime([&] { return !run.IsRunning(); }));
        // Done means ended, not succeeded: this must hold for the failing downloads too, and
        // callers look at `error` to tell them apart.
        EXPECT_TRUE(downloader.isDone);
        return clock->RealSeconds() - start;
    }
};

// Measures the silence from the first sign of progress, not from the start of the request, and
// then lets the same mirror succeed on its second try.
TEST_F(Downloading, TenSecondsWithoutAByteFailTheTryAndTheNextTryGetsTheFile) {
    LoopbackHttpServer server;
    const std::string body = "0123456789";
    std::atomic<int> asked = 0;
    server.Handle("/f", [&](const auto&) {
        // Only the first request stalls. The counter is atomic because the handler and the test
        // body both use it.
        return Reply{.body = body, .delivery = ++asked == 1 ? Delivery::Stalled : Delivery::Whole};
    });
    HttpDownloader downloader({server.Url()});
    const RoutineHandle run = StartDetachedRoutine(downloader.Download("/f"));

    ASSERT_TRUE(RunUntilInRealTime([&] { return downloader.progress > 0; }));
    const double lastByte = clock->RealSeconds();
    ASSERT_TRUE(RunUntilInRealTime([&] { return log.Has(",error:HttpDownloader timeout,retry:1"); }));
    const double silence = clock->RealSeconds() - lastByte;
    EXPECT_GT(silence, kStallSeconds);
    // The slack of 0.1 s leaves room for the frames in which the limit is noticed.
    EXPECT_LT(silence, kStallSeconds + 0.1);

    ASSERT_TRUE(RunUntilInRealTime([&] { return !run.IsRunning(); }));
    EXPECT_TRUE(downloader.isDone);
    EXPECT_EQ(downloader.error, "");
    // The body appears exactly once, so what the stalled try had brought is neither lost nor
    // doubled.
    EXPECT_EQ(ToText(downloader.bytes), body);
    EXPECT_EQ(asked, 2);
}

// Sets a trickle against a link that is merely slow. Both keep bytes coming, so the stall limit
// never applies and only the rate over a window can separate them.
TEST_F(Downloading, AMirrorThatBringsLessThanTheFloorRateOverAWindowFailsAtOnceAndASlowButRealOneCompletes) {
    using namespace std::chrono_literals;
    // The floor asks for 1024 * 4 = 4096 bytes a window. Being shorter than the 10 s stall limit,
    // the window also shows which of the two ended the try.
    constexpr double kWindow = 4;
    // Virtual time runs faster than the server's, which keeps either pace well away from the floor.
    struct Case {
        const char* name;
        size_t size;
        size_t dripSize;
        std::chrono::milliseconds dripInterval;
        bool isTrickle;
    };
    // By the server's clock, the first sends 10 bytes a second. The second sends about 200,000 a
    // second, in 196 drips of 20 ms, or roughly 4 s in all.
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
            // The error is the same text as for a stall; what differs is that no further try
            // follows on this mirror, as the request count shows.
            EXPECT_EQ(downloader.error, "HttpDownloader timeout");
            EXPECT_EQ(server.Requests().size(), 1U) << "a mirror that trickles gets no second try";
            continue;
        }
        const double start = clock->RealSeconds();
        ASSERT_TRUE(RunUntilInRealTime([&] { return !run.IsRunning(); }));
        // Lasting more than two windows proves that the floor was weighed repeatedly, and not just
        // escaped by finishing early.
        EXPECT_GT(clock->RealSeconds() - start, 2 * kWindow);
        EXPECT_EQ(downloader.error, "");
        EXPECT_EQ(downloader.bytes.size(), body.size());
        EXPECT_EQ(server.Requests().size(), 1U);
    }
}

// Follows the order of the mirrors through three downloads by one downloader, since the order
// reached by one is where the next begins.
TEST_F(Downloading, AFailedMirrorGoesToTheBackAndTheNextFileStartsOnTheOneThatAnswered) {
    LoopbackHttpServer first, second, good;
    std::atomic<double> firstFifthTry = 0, secondFirstTry = 0;
    std::atomic<int> firstTries = 0;
    first.Handle("/a", [&](const auto&) {
        // The fifth try is the last on this mirror, so its time is what the second mirror's first
        // request is compared with.
        if (++firstTries == 5) firstFifthTry = clock->RealSeconds();
        return Reply{.status = 404};
    });
    second.Handle("/a", [&](const auto&) {
        // Zero stands for "not asked yet". That works because the first mirror's waits have moved
        // the clock well past zero by now.
        if (secondFirstTry == 0) secondFirstTry = clock->RealSeconds();
        return Reply{.status = 404};
    });
    good.Serve("/a", {.body = "a"});
    good.Serve("/b", {.body = "b"});
    HttpDownloader downloader({first.Url(), second.Url(), good.Url()});

    // Two failing mirrors cost 15 s of waits each, hence at least 30 s before the good one is
    // asked.
    EXPECT_GE(Fetch(downloader, "/a"), 2 * kWaitsOnOneMirror);
    EXPECT_EQ(ToText(downloader.bytes), "a");
    EXPECT_EQ(first.Requests().size(), 5U);
    EXPECT_EQ(second.Requests().size(), 5U);
    EXPECT_LT(secondFirstTry - firstFifthTry, 0.5);  // a new mirror starts without a wait
    // Both failures went to the back in turn, so the order is now good, first, second.
    EXPECT_EQ(downloader.CurrentUrl(), good.Url());

    EXPECT_LT(Fetch(downloader, "/b"), 1);
    EXPECT_EQ(ToText(downloader.bytes), "b");
    // Still the ten requests for the first file: the second file never touched the mirrors that
    // had failed.
    EXPECT_EQ(first.Requests().size() + second.Requests().size(), 10U);

    // When all fail, the last failure is kept and the queue has come round to where it began.
    EXPECT_GE(Fetch(downloader, "/none"), 3 * kWaitsOnOneMirror);
    EXPECT_THAT(downloader.error, HasSubstr("404"));
    // Five tries on each of three mirrors. No path was set up for this file, so each of them
    // refuses it.
    EXPECT_EQ(good.CountRequests("/none") + first.CountRequests("/none") + second.CountRequests("/none"), 15);
    EXPECT_EQ(downloader.CurrentUrl(), good.Url());

    // With no mirrors at all, the download must still end, and with an error of its own.
    HttpDownloader nowhere({});
    Fetch(nowhere, "/a");
    EXPECT_EQ(nowhere.error, "HttpDownloader has no address");
}

// Ten downloaders share nothing that the test gives them, yet the floor must be held against their
// sum. Judged alone, each would fail in both cases.
TEST_F(Downloading, TheFloorWeighsWhatAllRunningTransfersBringTogether) {
    constexpr int kTransfers = 10;
    constexpr double kWindow = 2;
    constexpr size_t kDropSize = 10;
    struct Case {
        const char* name;
        std::chrono::microseconds dripInterval;  // for each transfer
        bool isCarried;
    };
    // Ten bytes every 25 ms make 400 a second, and ten transfers 4000; every 200 ms they make 50
    // and 500. The floor of 1024 lies between the two sums.
    const Case cases[] = {
        {"400 bytes a second each, below the floor, and 4000 together, above it", 25ms, true},
        {"50 bytes a second each, and 500 together, below the floor", 200ms, false},
    };
    for (const Case& pace : cases) {
        SCOPED_TRACE(pace.name);
        LoopbackHttpServer server;
        // Long enough for two windows and more at the faster pace.
        const std::string body(2000, 'x');
        // Held by pointer so that each downloader keeps its address while the vector grows, as its
        // routine is already running on it.
        std::vector<std::unique_ptr<HttpDownloader>> downloaders;
        std::vector<RoutineHandle> runs;
        for (int number = 0; number < kTransfers; ++number) {
            const std::string path = "/f" + std::to_string(number);
            server.Serve(path, {.body = body,
                                .delivery = Delivery::Dripping,
                                .dripSize = kDropSize,
                                .dripInterval = pace.dripInterval});
            downloaders.push_back(std::make_unique<HttpDownloader>(std::vector{server.Url()}));
            downloaders.back()->leastRate = kLeastRate;
            downloaders.back()->rateWindow = kWindow;
            runs.push_back(StartDetachedRoutine(downloaders.back()->Download(path)));
        }
        const double start = clock->RealSeconds();
        // The sums are only a few times above or below the floor, so virtual time must not outrun
        // the servers here.
        ASSERT_TRUE(RunInStepWithTheWall([&] { return std::ranges::none_of(runs, &RoutineHandle::IsRunning); }));

        for (const auto& downloader : downloaders) {
            EXPECT_EQ(downloader->error, pace.isCarried ? "" : "HttpDownloader timeout");
            // A download that failed gives no bytes, even though some had arrived.
            EXPECT_EQ(downloader->bytes.size(), pace.isCarried ? body.size() : 0);
        }
        EXPECT_EQ(server.Requests().size(), static_cast<size_t>(kTransfers)) << "one try each";
        if (pace.isCarried) {
            // 2000 bytes at 400 a second take about 5 s, which is past two windows of 2 s.
            EXPECT_GT(clock->RealSeconds() - start, 2 * kWindow);
            continue;
        }
        EXPECT_NEAR(clock->RealSeconds() - start, kWindow, 0.3);
        EXPECT_TRUE(log.Has(
            Format("bytes a second in all over {0} s, fewer than the {1} that a download needs", kWindow, kLeastRate)));
    }
}

// A transfer's own silence is not enough to fail it while another one is being fed: the quiet one
// waits 12 s, past the stall limit of 10 s.
TEST_F(Downloading, ATransferThatTheSharedLinkLeavesWithoutAByteHoldsWhileTheLinkBringsSome) {
    LoopbackHttpServer server;
    // Nothing for 12 s, then all of it at once.
    server.Serve("/quiet", {.body = "0123456789", .delivery = Delivery::Dripping, .dripSize = 10, .dripInterval = 12s});
    // 14,000 bytes in drips of 100 every 100 ms last 14 s, so this transfer outlives the other's
    // 12 s of silence.
    server.Serve(
        "/steady",
        {.body = std::string(14'000, 'x'), .delivery = Delivery::Dripping, .dripSize = 100, .dripInterval = 100ms});
    HttpDownloader quiet({server.Url()});
    HttpDownloader steady({server.Url()});
    const RoutineHandle quietRun = StartDetachedRoutine(quiet.Download("/quiet"));
    const RoutineHandle steadyRun = StartDetachedRoutine(steady.Download("/steady"));

    ASSERT_TRUE(RunInStepWithTheWall([&] { return !quietRun.IsRunning() && !steadyRun.IsRunning(); }));
    EXPECT_EQ(quiet.error, "");
    EXPECT_EQ(ToText(quiet.bytes), "0123456789");
    EXPECT_EQ(steady.error, "");
    // One request means that the quiet transfer was held open, not failed and asked again.
    EXPECT_EQ(server.CountRequests("/quiet"), 1);
    EXPECT_FALSE(log.Has("HttpDownloader timeout"));
}

// Each stall case would end at a wrong moment if the limit used game time: never at a scale of 0,
// after about 1 s at a scale of 10, and after about 60 s with frames of 2 s that count for a third
// of a second each.
TEST_F(Downloading, EveryLimitCountsTheMachinesSecondsWhateverTheTimeScaleOrTheFrameRate) {
    struct Case {
        const char* name;
        float timeScale;
        double frameSeconds;
    };
    // A server that answers and then sends nothing fails the try after 10 s of the machine's clock.
    const Case stalls[] = {
        {"the game paused, at a time scale of 0", 0, 1.0 / 60},
        {"half a frame a second, longer than the frame clamp", 1, 2},
        {"a time scale of 10", 10, 1.0 / 60},
    };
    for (const Case& stall : stalls) {
        SCOPED_TRACE(stall.name);
        LoopbackHttpServer server;
        server.Serve("/f", {.body = "0123456789", .delivery = Delivery::HeadersOnly});
        HttpDownloader downloader({server.Url()});
        Time::SetTimeScale(stall.timeScale);
        const double start = clock->RealSeconds();
        constexpr const char* kFirstFailure = ",error:HttpDownloader timeout,retry:1";
        // The earlier cases have logged the same line, so only an increase over this count belongs
        // to the current one.
        const int failuresBefore = log.Count(kFirstFailure);
        RoutineHandle run = StartDetachedRoutine(downloader.Download("/f"));
        ASSERT_TRUE(RunUntilInRealTime([&] {
            // The condition itself steps a frame of the case's length, which is how the long
            // frames come about.
            StepBy(stall.frameSeconds);
            return log.Count(kFirstFailure) > failuresBefore;
        }));
        EXPECT_GT(clock->RealSeconds() - start, kStallSeconds);
        // The limit can only be noticed at a frame's end, so it may be overshot by one frame: up
        // to 12.01 s with frames of 2 s.
        EXPECT_LE(clock->RealSeconds() - start, kStallSeconds + stall.frameSeconds + 0.01);
        // The routine would go on to its next try, so it is stopped before the downloader and the
        // server go out of scope.
        run.Stop();
    }

    // A slow, steady link completes at a time scale of 10: 4 KiB/s over windows of 3 s, above the floor.
    LoopbackHttpServer server;
    // 24 KiB at 1 KiB every 250 ms take 6 s, or two windows. Counted in game time at a scale of
    // 10, the rate would look like 410 bytes a second and fail.
    const std::string body(24 << 10, 'x');
    server.Serve("/f", {.body = body, .delivery = Delivery::Dripping, .dripSize = 1024, .dripInterval = 250ms});
    HttpDownloader downloader({server.Url()});
    downloader.leastRate = kLeastRate;
    downloader.rateWindow = 3;
    Time::SetTimeScale(10);
    const RoutineHandle run = StartDetachedRoutine(downloader.Download("/f"));
    ASSERT_TRUE(RunInStepWithTheWall([&] { return !run.IsRunning(); }));
    EXPECT_EQ(downloader.error, "");
    EXPECT_EQ(downloader.bytes.size(), body.size());
    EXPECT_EQ(server.Requests().size(), 1U);
}

// A deadline bounds the whole download, across tries and mirrors: the second mirror would answer
// at once, but is not asked.
TEST_F(Downloading, ADeadlineEndsTheTryThatRunsAndBeginsNoOtherOnAnyMirror) {
    constexpr double kDeadline = 25;
    LoopbackHttpServer first, second;
    first.Serve("/f", {.body = "0123456789", .delivery = Delivery::HeadersOnly});
    second.Serve("/f", {.body = "0123456789"});
    HttpDownloader downloader({first.Url(), second.Url()});
    // Counted from this call, so it is set right before the download starts.
    downloader.deadline = Deadline::In(kDeadline);

    EXPECT_NEAR(Fetch(downloader, "/f"), kDeadline, 0.1);
    EXPECT_EQ(downloader.error, "HttpDownloader timeout");
    // Tries of 10 s after waits of 0, 1 and 2 s: the third is cut short.
    EXPECT_EQ(first.Requests().size(), 3U);
    EXPECT_TRUE(second.Requests().empty());
    EXPECT_TRUE(log.Has("the 25 s that this step of the launch may take have passed"));
}

// A body over the allowed size would be just as long next time, so the downloader moves straight
// to the next mirror.
TEST_F(Downloading, AnAnswerRefusedForWhatItIsGetsNoSecondTryOnThatMirror) {
    LoopbackHttpServer tooLong, fitting;
    tooLong.Serve("/f", {.body = std::string(2000, 'x')});
    fitting.Serve("/f", {.body = "short"});
    HttpDownloader downloader({tooLong.Url(), fitting.Url()});
    downloader.largestBody = 1000;

    // A second try would come after a wait of 1 s, so a shorter total rules it out.
    EXPECT_LT(Fetch(downloader, "/f"), 1) << "no wait for another try";
    EXPECT_EQ(ToText(downloader.bytes), "short");
    EXPECT_EQ(tooLong.Requests().size(), 1U);
    EXPECT_TRUE(log.Has("sends more than the 1000 bytes that it may"));
}

// The first reply stops after 2000 of 4000 bytes. The cases differ in whether the next try asks
// for a range and whether the server honours it.
TEST_F(Downloading, ATryThatStoppedIsFollowedByOneForTheRestWhichAServerMaySendWhole) {
    const std::string body(4000, 'b');
    struct Mirror {
        const char* name;
        Delivery afterTheStall;  // whole, with a length, is cut to the range asked for
        bool resumes;
    };
    const Mirror mirrors[] = {
        {"sends the rest", Delivery::Whole, true},
        {"ignores the range", Delivery::WithoutLength, true},
        {"a download that does not go on", Delivery::Whole, false},
    };
    for (const Mirror& mirror : mirrors) {
        SCOPED_TRACE(mirror.name);
        LoopbackHttpServer server;
        std::atomic<int> asked = 0;
        server.Handle("/f", [&](const auto&) {
            return Reply{.body = body, .delivery = ++asked == 1 ? Delivery::Stalled : mirror.afterTheStall};
        });
        HttpDownloader downloader({server.Url()});
        downloader.resumes = mirror.resumes;
        const int asksBefore = log.Count("asks for the rest, from byte 2000");
        Fetch(downloader, "/f");
        EXPECT_EQ(downloader.error, "");
        // The body is one repeated letter, so it is the length that tells: a whole reply appended
        // to the held half would give 6000 bytes.
        EXPECT_EQ(ToText(downloader.bytes), body);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(log.Count("asks for the rest, from byte 2000") - asksBefore, mirror.resumes ? 1 : 0);
    }
}

// This window belongs to the download and not to a mirror, so running out of it also rules out the
// mirror that would have answered.
TEST_F(Downloading, ADownloadWithoutAByteOfItsOwnForItsWindowGetsNoMoreTriesOnAnyMirror) {
    constexpr double kOwnWindow = 30;
    LoopbackHttpServer stalled, other;
    stalled.Serve("/f", {.body = "0123456789", .delivery = Delivery::HeadersOnly});
    other.Serve("/f", {.body = "0123456789"});
    HttpDownloader downloader({stalled.Url(), other.Url()});
    downloader.leastRate = kLeastRate;
    downloader.ownWindow = kOwnWindow;

    // Tries of 10 s after waits of 0, 1 and 2 s, and the window ends the wait of 4 s.
    EXPECT_NEAR(Fetch(downloader, "/f"), kOwnWindow, 0.1);
    EXPECT_EQ(downloader.error, "HttpDownloader timeout");
    EXPECT_EQ(stalled.Requests().size(), 3U);
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_TRUE(
        log.Has("it brought 0 bytes of its own in 30 s, fewer than the 1024 a second that a download needs, "
                "so it gets no more tries"));
}

// The deadline lies 1 s ahead and the step takes 2 s, so it has passed before the routine starts.
TEST_F(Downloading, ADownloadBegunPastItsDeadlineSaysSoAndAsksNothing) {
    LoopbackHttpServer server;
    server.Serve("/f", {.body = "0123456789"});
    HttpDownloader downloader({server.Url()});
    downloader.deadline = Deadline::In(1);
    StepBy(2);

    EXPECT_LT(Fetch(downloader, "/f"), 0.1);
    // No try ran that could time out, so the error names the deadline itself, unlike a deadline
    // that cuts a running try.
    EXPECT_EQ(downloader.error, "the 1 s that this step of the launch may take have passed");
    EXPECT_TRUE(server.Requests().empty());
}

// Bytes that repeat what is already held must not count as progress, or a mirror that keeps
// sending the same half could hold a download for ever.
TEST_F(Downloading, OnlyBytesPastThoseHeldAreADownloadsOwnAndTheySetItsFloor) {
    constexpr double kOwnWindow = 10;
    const std::string body(40'000, 'b');
    struct Mirror {
        const char* name;
        Reply afterTheStall;
        bool completes;
    };
    // The first reply here starts again at byte 0, bursts the 20,000 bytes already held, and then
    // drips nothing.
    const Mirror mirrors[] = {
        {"sends the first half again with 200",
         {.body = body, .delivery = Delivery::BurstThenDrip, .dripSize = 0, .burstSize = 20'000, .ignoresRange = true},
         false},
        {"sends the rest", {.body = body}, true},
    };
    for (const Mirror& mirror : mirrors) {
        SCOPED_TRACE(mirror.name);
        LoopbackHttpServer server;
        std::atomic<int> asked = 0;
        server.Handle("/f", [&](const auto&) {
            return ++asked == 1 ? Reply{.body = body, .delivery = Delivery::Stalled} : mirror.afterTheStall;
        });
        HttpDownloader downloader({server.Url()});
        downloader.resumes = true;
        downloader.expectedSize = std::ssize(body);
        downloader.leastRate = kLeastRate;
        downloader.ownWindow = kOwnWindow;
        // The message must come once in the failing case, so lines from before it are subtracted.
        const int failuresBefore = log.Count("it brought 0 bytes of its own in 10 s");
        const double seconds = Fetch(downloader, "/f");
        EXPECT_EQ(asked, 2);
        if (mirror.completes) {
            EXPECT_EQ(downloader.error, "");
            EXPECT_EQ(ToText(downloader.bytes), body);
            continue;
        }
        // Its first window holds the half that came; the second, the same half again and nothing of its own.
        EXPECT_NEAR(seconds, 2 * kOwnWindow, 0.1);
        EXPECT_EQ(downloader.error, "HttpDownloader timeout");
        EXPECT_TRUE(downloader.bytes.empty());
        EXPECT_EQ(log.Count("it brought 0 bytes of its own in 10 s") - failuresBefore, 1);
    }
}

// Uses one downloader twice for the same target: first to a finished draft, then to a failure that
// must clean up after itself.
TEST_F(Downloading, AFileForADraftGoesThereAsItComesAndAnUnfinishedDraftIsDeleted) {
    LoopbackHttpServer server;
    const std::string body(300'000, 'd');
    server.Serve("/f", {.body = body});
    server.Serve("/missing", {.status = 404});
    const std::filesystem::path file = Roots::Data() / "downloads/f";
    HttpDownloader downloader({server.Url()});
    downloader.draftFor = file;

    Fetch(downloader, "/f");
    EXPECT_EQ(downloader.error, "");
    // The body went to the draft, so none of it is kept in memory as well.
    EXPECT_TRUE(downloader.bytes.empty());
    // An ASSERT, since the lines below dereference the draft.
    ASSERT_TRUE(downloader.draft);
    EXPECT_EQ(ToText(Files::Read(downloader.draft->Path())), body);
    EXPECT_FALSE(Files::Exists(file)) << "until the caller commits it";
    downloader.draft->Commit();
    EXPECT_EQ(ToText(Files::Read(file)), body);

    Fetch(downloader, "/missing");
    EXPECT_THAT(downloader.error, HasSubstr("404"));
    // The failed run leaves no draft to commit by mistake, nor the one from the run before.
    EXPECT_FALSE(downloader.draft);
    // The folder lists the committed file alone, so the failure left no draft beside it and did
    // not remove the earlier result.
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));
}

}  // namespace
