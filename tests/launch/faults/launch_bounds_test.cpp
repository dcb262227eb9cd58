// The real program against a mirror that makes each file of the launch as large as it may be, stalls a bundle, or
// holds the file list's step until its time is up. Each ends at the box within a minute of its request, with little
// memory held and nothing stored that the list has not vouched for; beside each, a file just past its bound, a file
// within it, or a step in time shows that the bound is what stops it.
#include "launch/faults/attacked_update.h"
#include "launch/faults/request_clock.h"
#include "launch/faults/under_attack.h"
#include "launch/files/md5_job.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "support/engine/engine_test.h"
#include "support/launch/game_release.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Delivery = LoopbackHttpServer::Delivery;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The bounds as the package ships them.
constexpr size_t kDigestBound = 512;
constexpr size_t kSignatureBound = 4096;
constexpr size_t kFileListBound = 16 << 20;
constexpr size_t kVersionBound = 16 << 20;
/// From a bundle's request to its box when its mirror stalls it.
constexpr double kMostSecondsFromRequestToBox = 60;
constexpr const char* kDeadlinePassed = "the 40 s that this step of the launch may take have passed";

class LaunchBounds : public AttackedUpdate {
protected:
    std::string Served(const std::string& path) const { return ToText(Files::Read(latest.Mirror().string() + path)); }
};

TEST_F(LaunchBounds, EveryFileOfTheLaunchAtItsBoundAtOnceStaysUnderTheMemoryBoundAndOnePastItIsRefused) {
    struct File {
        std::string path;
        size_t bound;
    };
    const std::string list = GameRelease::PatchPath("FileList.json");
    const std::string digest = GameRelease::PatchPath("FileList.json.md5");
    const std::string signature = GameRelease::PatchPath("FileList.json.sig");
    const std::string version = GameRelease::PatchPath(GameRelease::kVersionBundle);
    const File files[] = {{version, kVersionBound}, {digest, kDigestBound}, {list, kFileListBound}};
    // Each at its bound, without a length, so that the client cannot reserve the room at once; the digest names the
    // long list, so that the list's signature is all that refuses it.
    const auto atBounds = [&](size_t more) {
        std::map<std::string, std::string> bodies;
        bodies[version] = std::string(kVersionBound + more, 'v');
        bodies[list] = std::string(kFileListBound + more, 'l');
        std::string digestFile = MD5Job::Md5Sum(std::string_view(bodies[list])) + "\n";
        bodies[digest] = digestFile.append(kDigestBound + more - digestFile.size(), ' ');
        bodies[signature] = std::string(kSignatureBound, 's');
        return bodies;
    };
    const auto serve = [](Installation& device, const std::map<std::string, std::string>& bodies) {
        for (const auto& [path, body] : bodies)
            device.server.Serve(path, {.body = body, .delivery = Delivery::WithoutLength});
    };

    std::vector<std::function<void()>> runs;
    runs.push_back([&] {
        SCOPED_TRACE("every file at its bound");
        Installation device(guarded);
        const Outcome outcome =
            RunUnderAttack(device, guarded, latest, [&](Installation& attacked) { serve(attacked, atBounds(0)); });
        EXPECT_THAT(outcome.log, HasSubstr("FileList.json: signature does not verify"));
        EXPECT_THAT(outcome.log, Not(HasSubstr("sends more than")));
        RecordProperty("peak memory with every file at its bound", std::to_string(outcome.peakMemory));
        RecordProperty("seconds to the box with every file at its bound", std::to_string(outcome.seconds));
    });
    for (const File& file : files) {
        runs.push_back([&] {
            SCOPED_TRACE(file.path + " a byte past its bound");
            Installation device(guarded);
            std::map<std::string, std::string> bodies = atBounds(0);
            bodies[file.path] = atBounds(1)[file.path];
            if (file.path == list) bodies[digest] = atBounds(1)[digest].substr(0, kDigestBound);
            int requestsBefore = 0;
            const Outcome outcome = RunUnderAttack(device, guarded, latest, [&](Installation& attacked) {
                requestsBefore = attacked.server.CountRequests(file.path);
                serve(attacked, bodies);
            });
            EXPECT_THAT(outcome.log, HasSubstr(Format("{0} sends more than the {1} bytes that it may",
                                                      device.server.Url(file.path), file.bound)));
            EXPECT_EQ(device.server.CountRequests(file.path) - requestsBefore, 1) << "one try under attack";
        });
    }
    SideBySide(runs);
}

TEST_F(LaunchBounds, ADigestFileLongerThanADigestIsRefusedAndNotStoredAndOneWithinItsBoundIsTaken) {
    const std::string digest = GameRelease::PatchPath("FileList.json.md5");
    const std::string genuine = Served(digest);
    // A line break of another system, and room to spare.
    const std::string longer = genuine + "\r\n" + std::string(200, ' ') + "\n";
    SideBySide({
        [&] {
            Installation device(guarded);
            const Outcome outcome = RunUnderAttack(device, guarded, latest, [&](Installation& attacked) {
                // As long as any download may be.
                std::string body = genuine + "\n";
                attacked.server.Serve(digest, {.body = body.append((64 << 20) - body.size(), 'x')});
            });
            EXPECT_THAT(outcome.log, HasSubstr(Format("{0} sends more than the {1} bytes that it may",
                                                      device.server.Url(digest), kDigestBound)));
            RecordProperty("peak memory under a long digest file", std::to_string(outcome.peakMemory));
        },
        [&] {
            Installation device(guarded);
            device.server.ServeFolder(latest.Mirror());
            device.server.Serve(digest, {.body = longer});
            const Outcome outcome = RunUntilOver(device);
            EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
            EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), guarded), ElementsAre("FileList.json.md5"));
            EXPECT_EQ(ToText(Files::Read(device.Downloads() / "FileList.json.md5")), longer);
        },
    });
}

TEST_F(LaunchBounds, EveryStalledBundleEndsAtTheBoxWithinAMinuteOfItsRequestWhateverTheOthersDo) {
    GameRelease crowded("1.2.3");
    crowded.AddArtBundles(9).Pack();
    struct Stall {
        const char* name;
        const GameRelease* release;
        std::vector<std::string> stalled;
        std::string trickling;  // beside the stalls, just above the floor rate
    };
    std::vector<std::string> nine;
    for (int i = 1; i <= 9; ++i) nine.push_back(GameRelease::PatchPath(Format("art/more{0}.orvo3d", i)));
    const Stall stalls[] = {
        {"the version bundle", &latest, {GameRelease::PatchPath(GameRelease::kVersionBundle)}, ""},
        {"the manifest", &latest, {GameRelease::PatchPath(BundleNames::kPlatform)}, ""},
        {"a patch bundle", &latest, {GameRelease::PatchPath(GameRelease::kArtBundle)}, ""},
        {"nine patch bundles beside one that trickles at 1.1 KiB/s", &crowded, nine,
         GameRelease::PatchPath(GameRelease::kArtBundle)},
    };
    constexpr int kStalls = std::size(stalls);
    std::vector<double> seconds(kStalls);
    SideBySide(kStalls, [&](int index) {
        const Stall& stall = stalls[index];
        SCOPED_TRACE(stall.name);
        const std::string servedFrom = stall.release->Mirror().string();
        RequestClock requests;
        Installation device(guarded);
        device.server.ServeFolder(stall.release->Mirror());
        for (const std::string& path : stall.stalled) {
            const std::string body = ToText(Files::Read(servedFrom + path));
            requests.Answer(device.server, path, {.body = body, .delivery = Delivery::HeadersOnly});
        }
        if (!stall.trickling.empty()) {
            device.server.Serve(stall.trickling, {.body = ToText(Files::Read(servedFrom + stall.trickling)),
                                                  .delivery = Delivery::Dripping,
                                                  .dripSize = 113,
                                                  .dripInterval = 100ms});
        }
        // The update has begun, so the download folder holds its first steps: the next start finishes them.
        const Outcome outcome = RunUntilOver(device);
        EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
        EXPECT_THAT(outcome.log, Not(HasSubstr(kRunning)));
        EXPECT_LT(outcome.peakMemory, kMostMemoryUnderAttack);
        // A line that brings little carries a bundle or two at once, and the first one stalled ends at the box.
        double longest = -1;
        for (const std::string& path : stall.stalled) {
            const double since = requests.SecondsSince(path);
            EXPECT_LT(since, kMostSecondsFromRequestToBox) << path;
            longest = std::max(longest, since);
        }
        EXPECT_GE(longest, 0) << "a stalled bundle was asked for";
        seconds[index] = longest;
        EXPECT_THAT(outcome.log, HasSubstr("bytes of its own in 25 s, fewer than the 1024 a second that a download "
                                           "needs, so it gets no more tries"));

        for (const std::string& path : stall.stalled)
            device.server.Serve(path, {.body = ToText(Files::Read(servedFrom + path))});
        if (!stall.trickling.empty())
            device.server.Serve(stall.trickling, {.body = ToText(Files::Read(servedFrom + stall.trickling))});
        EXPECT_THAT(device.Run(), HasSubstr(stall.release->RunningLine()));
        EXPECT_THAT(stall.release->FindFaultsIn(device.Downloads(), guarded), IsEmpty());
    });
    for (int index = 0; index < kStalls; ++index) {
        RecordProperty(Format("seconds from the request to the box under {0}", stalls[index].name),
                       std::to_string(seconds[index]));
    }
}

TEST_F(LaunchBounds, ADownloadBegunPastItsStepsDeadlineSaysSo) {
    const std::string list = GameRelease::PatchPath("FileList.json");
    const std::string digest = GameRelease::PatchPath("FileList.json.md5");
    const std::string signature = GameRelease::PatchPath("FileList.json.sig");
    struct Step {
        const char* name;
        std::chrono::milliseconds digestDrip;  // for each of its 32 bytes
        bool isPastTheDeadline;
    };
    // The digest takes its time, and the signature's own 30 s then end with the step's 40 s, or before them.
    const Step steps[] = {{"the signature uses up the round", 400ms, true}, {"the step in time", 100ms, false}};
    SideBySide(std::size(steps), [&](int index) {
        const Step& step = steps[index];
        SCOPED_TRACE(step.name);
        Installation device(guarded);
        int listRequestsBefore = 0;
        const Outcome outcome = RunUnderAttack(device, guarded, latest, [&](Installation& attacked) {
            listRequestsBefore = attacked.server.CountRequests(list);
            attacked.server.Serve(
                digest, {.body = Served(digest), .delivery = Delivery::Dripping, .dripInterval = step.digestDrip});
            attacked.server.Serve(signature, {.body = Served(signature), .delivery = Delivery::HeadersOnly});
        });
        const int listRequests = device.server.CountRequests(list) - listRequestsBefore;
        EXPECT_THAT(outcome.log, Not(HasSubstr("has no address")));
        if (step.isPastTheDeadline) {
            EXPECT_THAT(outcome.log,
                        HasSubstr(Format("[DownloadAndWriteToFile]/Android/FileList.json,{0}", kDeadlinePassed)));
            EXPECT_EQ(listRequests, 0);
            return;
        }
        EXPECT_THAT(outcome.log, HasSubstr("FileList.json.sig: no signature came within 30 s"));
        EXPECT_THAT(outcome.log, HasSubstr("FileList.json: signature missing"));
        EXPECT_GE(listRequests, 1);
    });
}

/// A link that brings the art bundle's first half and then nothing, as a line in its retransmission backoff does for
/// a while, and then the rest when asked again.
TEST_F(LaunchBounds, ATransferThatWasMovingAndFallsBelowTheFloorGoesOnFromWhereItStopped) {
    constexpr double kShortRateWindow = 3;
    constexpr double kWaitBeforeTheSecondTry = 1;
    constexpr double kSlack = 2;
    GameRelease shortWindow("1.2.0");
    WithSettings(shortWindow, Format(R"("DownloadRateWindow": {0})", kShortRateWindow)).Pack();
    const std::string art = GameRelease::PatchPath(GameRelease::kArtBundle);
    const std::string body = Served(art);
    struct Mirror {
        const char* name;
        Delivery afterTheStall;
        bool carriesTheUpdate;
        const char* logLine;
    };
    const Mirror mirrors[] = {
        {"a mirror that sends the rest", Delivery::Whole, true, "asks for the rest, from byte"},
        {"a mirror that ignores the range", Delivery::WithoutLength, true, "asks for the rest, from byte"},
        // The control: below the floor from its first window, so never moving.
        {"a mirror that trickles from the start", Delivery::Dripping, false,
         "fewer than the 1024 that a download needs"},
    };
    SideBySide(std::size(mirrors), [&](int index) {
        const Mirror& mirror = mirrors[index];
        SCOPED_TRACE(mirror.name);
        Installation device(shortWindow);
        device.server.ServeFolder(latest.Mirror());
        RequestClock requests;
        const auto tries = std::make_shared<std::atomic<int>>(0);
        const bool trickles = mirror.afterTheStall == Delivery::Dripping;
        // 600 bytes a second, below the floor.
        const Reply trickle = {.body = body, .delivery = Delivery::Dripping, .dripSize = 60, .dripInterval = 100ms};
        device.server.Handle(art, [&, tries, trickles](const LoopbackHttpServer::Request&) {
            if (trickles) return trickle;
            if ((*tries)++ == 0) return Reply{.body = body, .delivery = Delivery::Stalled};
            return Reply{.body = body, .delivery = mirror.afterTheStall};
        });
        if (trickles) requests.Answer(device.server, art, trickle);
        const Outcome outcome = RunUntilOver(device);
        EXPECT_THAT(outcome.log, HasSubstr(mirror.logLine));
        if (!mirror.carriesTheUpdate) {
            // The other bundles may make its first window count as moving, and the second try's window ends it.
            const double seconds = requests.SecondsSince(art);
            EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
            EXPECT_LE(device.server.CountRequests(art), 2);
            EXPECT_LT(seconds, 2 * kShortRateWindow + kWaitBeforeTheSecondTry + kSlack);
            RecordProperty("seconds from the request to the box under a trickle", std::to_string(seconds));
            return;
        }
        EXPECT_THAT(outcome.log, HasSubstr("it was moving before, so it is tried again from where it stopped"));
        EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
        EXPECT_THAT(outcome.log, Not(HasSubstr(kRetryBox)));
        EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), shortWindow), IsEmpty());
        EXPECT_EQ(device.server.CountRequests(art), 2);
    });
}

}  // namespace
