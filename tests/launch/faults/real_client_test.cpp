// The real program, on real clocks, against kills, bad mirrors and bad disks. Its runs mostly wait, so several go side
// by side.
#include <random>

#include "launch/faults/installation.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/file_signature.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "support/engine/engine_test.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::IsEmpty;
using Delivery = LoopbackHttpServer::Delivery;
namespace fs = std::filesystem;

namespace {

class RealClient : public EngineTest {
protected:
    RealClient() {
        installed.Pack();
        latest.Pack();
    }

    void ExpectWholeUpdate(const Installation& device) const {
        const std::string log = device.Run();
        EXPECT_THAT(log, testing::HasSubstr(latest.RunningLine()));
        EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty()) << log;
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

int CountUpdateLines(const std::string& log) {
    const size_t start = std::min(log.find(kUpdateBegins), log.size());
    const size_t end = std::min(log.find(kUpdateEnds), log.size());
    return static_cast<int>(std::count(log.begin() + start, log.begin() + end, '\n'));
}

/// Some moments follow a line of the log by up to a frame. The others come the instant that a file is replaced, which
/// is how the short steps between the list and its digest, and those of the promotion, are hit.
void KillAtSeededMoment(const Installation& device, int seed, int updateLines) {
    const std::array watchedFiles = {"client.jsonNew", "FileList.json", "AndroidNew", "Android", "client.json"};
    constexpr int kWatchedSeeds = 20;
    constexpr int kFrameMicroseconds = 16'000;

    const fs::path file = device.Downloads() / watchedFiles[seed % watchedFiles.size()];
    std::error_code isMissing;
    const auto writtenBefore = fs::last_write_time(file, isMissing);
    std::mt19937 random(seed);
    const int line = static_cast<int>(random() % updateLines);

    ChildProcess client = device.Start();
    ASSERT_TRUE(client.WaitFor(kUpdateBegins)) << client.Output();
    const auto hasCome = [&] {
        if (seed < kWatchedSeeds) return fs::last_write_time(file, isMissing) > writtenBefore;
        return CountUpdateLines(client.Output()) >= line || Contains(client.Output(), kUpdateEnds);
    };
    ASSERT_TRUE(client.WaitUntil(hasCome)) << client.Output();
    if (seed >= kWatchedSeeds) std::this_thread::sleep_for(std::chrono::microseconds(random() % kFrameMicroseconds));
}

TEST_F(RealClient, KilledAtAnyMomentOfAnUpdateItFinishesOnItsNextStart) {
    constexpr int kMoments = 50;
    constexpr int kLanes = 8;
    GameRelease earlier("1.2.1");
    Installation patchedOnce(installed);
    patchedOnce.server.ServeFolder(earlier.Pack().Mirror());
    const int updateLines = CountUpdateLines(patchedOnce.Run());
    ASSERT_GT(updateLines, 0);

    SideBySide(kLanes, [&](int lane) {
        for (int seed = lane; seed < kMoments; seed += kLanes) {
            SCOPED_TRACE(Format("seed {0}", seed));
            Installation device(installed);
            if (seed % 2 == 1) fs::copy(patchedOnce.Data(), device.Data(), fs::copy_options::recursive);
            device.server.ServeFolder(latest.Mirror());
            KillAtSeededMoment(device, seed, updateLines);

            std::set<std::string> recorded = latest.RecordedIn(device.Downloads());
            recorded.erase(GameRelease::kVersionBundle);  // every update begins by fetching it
            const size_t requestsBefore = device.server.Requests().size();
            ExpectWholeUpdate(device);
            for (const std::string& name : RequestedBundles(device.server, requestsBefore)) {
                EXPECT_FALSE(recorded.contains(name)) << name << " was fetched again";
            }
        }
    });
}

TEST_F(RealClient, ABadMirrorOrDiskEndsAtARetryBoxAndTheNextStartRecovers) {
    const std::string bundle = ToText(Files::Read(latest.PatchFile("lua_chapter1_64.orvo3d")));
    const std::string path = Format("/{0}/lua_chapter1_64.orvo3d", GameRelease::kPatchFolder);
    const auto serve = [&](LoopbackHttpServer::Reply reply) {
        return [&path, reply](Installation& device) { device.server.Serve(path, reply); };
    };
    struct Fault {
        const char* name;
        std::function<void(Installation&)> cause;
        ChildProcess::Limits limits;
    };
    const std::vector<Fault> faults = {
        {"refused", [](Installation& device) { device.SetMirror("http://127.0.0.1:1/"); }},
        {"404", serve({.status = 404})},
        {"500", serve({.status = 500})},
        {"cut short", serve({.body = bundle, .delivery = Delivery::CutShort})},
        {"an older file", serve({.body = ToText(Files::Read(installed.PatchFile("lua_chapter1_64.orvo3d")))})},
        {"unwritable",
         [](Installation& device) { fs::permissions(device.Data(), fs::perms(0555)); },
         {.isUnprivileged = true}},
        {"full", [](Installation&) {}, {.largestFile = 100'000}},
    };

    SideBySide(std::ssize(faults), [&](int index) {
        SCOPED_TRACE(faults[index].name);
        Installation device(installed);
        device.server.ServeFolder(latest.Mirror());
        faults[index].cause(device);
        const std::string log = device.Run(faults[index].limits);
        EXPECT_TRUE(Contains(log, kRetryBox) && !Contains(log, kRunning)) << log;

        device.SetMirror(device.server.Url("/"));
        device.server.Serve(path, {.body = bundle});
        fs::permissions(device.Data(), fs::perms::owner_write, fs::perm_options::add);
        ExpectWholeUpdate(device);
    });
}

TEST_F(RealClient, ScriptsThatTheTeamDidNotSignNeverRun) {
    // The genuine release, with a first line in Main.lua that leaves a mark, and a list that vouches for it.
    const TempFolder markers;
    const fs::path marker = markers / "ran";
    GameRelease forged("1.2.3");
    forged.RunAtStart(Format("io.open([[{0}]], 'w'):close()", marker.native())).Pack();
    const std::string otherKeysSignature =
        FileSignature::Sign(Files::Read(forged.PatchFile("FileList.json")),
                            {"main", "assets/Android/FileList.json", "1.2.3"}, SigningKey::Generate())
            .ToText();
    const std::string bundle = "lua_64.orvo3d";  // the scripts at the top, as a 64-bit client reads them
    ASSERT_TRUE(forged.ChangedSince(latest).contains(bundle));
    const std::string forgedBundle = ToText(Files::Read(forged.PatchFile(bundle)));
    std::string alteredBundle = ToText(Files::Read(latest.PatchFile(bundle)));
    alteredBundle.back() ^= 1;
    // The version bundle is read before the list: one of another release must not announce its version.
    GameRelease otherRelease("1.2.4");
    const std::string otherVersionBundle =
        ToText(Files::Read(otherRelease.Pack().PatchFile(GameRelease::kVersionBundle)));
    const auto pathOf = [](std::string_view file) { return Format("/{0}/{1}", GameRelease::kPatchFolder, file); };

    struct Attack {
        const char* name;
        const GameRelease& mirror;
        std::string file;
        LoopbackHttpServer::Reply reply;
        const char* logLine;
        /// The scripts at the top, unless named.
        std::string unstored;
    };
    const std::vector<Attack> attacks = {
        {"a list signed with another key",
         forged,
         "FileList.json.sig",
         {.body = otherKeysSignature},
         "FileList.json: signature does not verify"},
        {"an unsigned list", forged, "FileList.json.sig", {.status = 404}, "FileList.json: signature missing"},
        {"a bundle changed after signing", latest, bundle, {.body = forgedBundle}, "sends more than the"},
        {"a bundle changed after signing to its size",
         latest,
         bundle,
         {.body = alteredBundle},
         "is not the file that the server lists"},
        {"a version bundle of another release",
         latest,
         GameRelease::kVersionBundle,
         {.body = otherVersionBundle},
         "[ResourceUpdate]lua_config_client.orvo3d is not the file that the server lists",
         GameRelease::kVersionBundle},
    };
    SideBySide(std::ssize(attacks), [&](int index) {
        const Attack& attack = attacks[index];
        SCOPED_TRACE(attack.name);
        Installation device(installed);
        device.server.ServeFolder(attack.mirror.Mirror());
        if (!attack.file.empty()) device.server.Serve(pathOf(attack.file), attack.reply);
        const std::string log = device.Run();
        EXPECT_TRUE(Contains(log, attack.logLine) && Contains(log, kRetryBox) && !Contains(log, kRunning)) << log;
        EXPECT_FALSE(Files::Exists(device.Downloads() / "client.json"));
        EXPECT_FALSE(Files::Exists(device.Downloads() / (attack.unstored.empty() ? bundle : attack.unstored)));
        const fs::path announced = device.Downloads() / "client.jsonNew";
        EXPECT_FALSE(Files::Exists(announced) && Contains(Files::ReadText(announced), "1.2.4"));
        EXPECT_FALSE(Files::Exists(marker));
    });

    // The same list, signed by the team, runs the mark's line: the attacks above were refused, not just missed.
    Installation device(installed);
    device.server.ServeFolder(forged.Mirror());
    EXPECT_THAT(device.Run(), testing::HasSubstr(latest.RunningLine()));
    EXPECT_TRUE(Files::Exists(marker));
}

TEST_F(RealClient, AStalledTransferIsGivenUpAndTriedAgain) {
    Installation device(installed);
    device.server.ServeFolder(latest.Mirror());
    const std::string body = ToText(Files::Read(latest.PatchFile(GameRelease::kArtBundle)));
    std::atomic<int> tries = 0;
    device.server.Handle(Format("/{0}/{1}", GameRelease::kPatchFolder, GameRelease::kArtBundle), [&](const auto&) {
        return LoopbackHttpServer::Reply{.body = body, .delivery = ++tries == 1 ? Delivery::Stalled : Delivery::Whole};
    });

    ExpectWholeUpdate(device);
    EXPECT_EQ(tries, 2);
}

TEST_F(RealClient, UpdatesFromAnyServerOfStaticFiles) {
    // The port of a server that has just gone is free.
    const std::string url = LoopbackHttpServer().Url("/");
    const std::string address = Split(url, '/')[2];
    const ChildProcess busybox({"busybox", "httpd", "-f", "-p", address, "-h", latest.Mirror()});
    Installation device(installed);
    device.SetMirror(url);
    ExpectWholeUpdate(device);
}

}  // namespace
