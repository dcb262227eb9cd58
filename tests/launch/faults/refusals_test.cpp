// The real program against a mirror or server that tries to make it reach past its bounds: each attempt is refused,
// logged, and leaves the installation as it was, so that the next start from an honest mirror updates in full.
#include "launch/faults/installation.h"
#include "platform/base/strings.h"
#include "platform/os/file_signature.h"
#include "platform/os/files.h"
#include "platform/os/zip_archive.h"
#include "support/engine/engine_test.h"
#include "support/http/silent_listener.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using Delivery = LoopbackHttpServer::Delivery;
using Scheme = LoopbackHttpServer::Scheme;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kLargestDownload = 8 << 20;
constexpr std::int64_t kLargestDigestFile = 512;
constexpr std::int64_t kLargestInflatedEntry = 2 << 20;
constexpr std::int64_t kMostMemory = std::int64_t{1} << 30;
constexpr const char* kAttackedBundle = "lua_chapter1_64.orvo3d";

int CountLines(std::string_view log, std::string_view part) {
    return static_cast<int>(
        std::ranges::count_if(Split(log, '\n'), [&](const auto& line) { return Contains(line, part); }));
}

/// What the client must say of a bundle whose largest entry inflates past the bound.
std::string InflationRefusal(const fs::path& bundle) {
    const ZipReader archive(Files::Read(bundle));
    std::string largest;
    size_t largestSize = 0;
    for (size_t index = 0; index < archive.EntryCount(); ++index) {
        const size_t size = archive.Read(index).size();
        if (size > largestSize) std::tie(largest, largestSize) = std::pair(archive.EntryName(index), size);
    }
    return Format("{0} is refused: {1} inflates to {2} bytes, more than the {3} that an entry may", bundle.filename(),
                  largest, largestSize, kLargestInflatedEntry);
}

/// The package's settings, with bounds small enough that a test can pass them.
GameRelease& WithSmallBounds(GameRelease& release) {
    return release.Write("resources/ClientConfig.client.json",
                         Format(R"({{"IncludeAssetBundle": true, "Languages": ["English", "Thai", "ChineseSimplified"],
                                    "LargestDownload": {0}, "LargestInflatedEntry": {1}}})",
                                kLargestDownload, kLargestInflatedEntry));
}

class Refusals : public EngineTest {
protected:
    Refusals() {
        WithSmallBounds(installed).Pack();
        latest.Pack();
    }

    /// Runs the client under attack until it offers another try, and checks that it got no further.
    static std::string RunUnderAttack(const Installation& device) {
        ChildProcess client = device.Start();
        const std::string& log = client.Output();
        EXPECT_TRUE(client.WaitUntil([&] { return Contains(log, kRetryBox) || Contains(log, kRunning); })) << log;
        EXPECT_FALSE(Contains(log, kRunning)) << log;
        EXPECT_LT(client.PeakMemory(), kMostMemory) << log;
        return log;
    }

    /// The attack has stored nothing that an honest mirror's update would not replace.
    void ExpectWholeUpdate(Installation& device) const {
        device.server.ServeFolder(latest.Mirror());
        const std::string log = device.Run();
        EXPECT_THAT(log, HasSubstr(latest.RunningLine()));
        EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty()) << log;
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

TEST_F(Refusals, AMirrorCannotPassTheBoundsOfTheUpdate) {
    const std::string bundle = ToText(Files::Read(latest.PatchFile(kAttackedBundle)));
    const std::string servers = ToText(Files::Read(latest.Mirror() / "main/server_list.json"));
    const std::string serversSignature = ToText(Files::Read(latest.Mirror() / "main/server_list.json.sig"));
    const std::string digestFile = ToText(Files::Read(latest.PatchFile("FileList.json.md5")));
    const std::string fileList = ToText(Files::Read(latest.PatchFile("FileList.json")));
    GameRelease bomb("1.2.3");
    bomb.Write("scripts/Chapter1/Story.lua", "return '1.2.3'\n--" + std::string(kLargestInflatedEntry + 1, ' '));
    bomb.Pack();
    ASSERT_LT(fs::file_size(bomb.PatchFile(kAttackedBundle)), 100'000U);

    struct Attack {
        const char* name;
        Scheme scheme;
        std::function<void(Installation&)> stage;
        std::string logLine;
        std::function<void(Installation&)> undo = [](Installation&) {};
    };
    LoopbackHttpServer plainHop;
    plainHop.Serve(GameRelease::PatchPath(kAttackedBundle), {.body = bundle});
    const std::vector<Attack> attacks = {
        {"an https mirror that sends a bundle on over plain http", Scheme::Https,
         [&](Installation& device) {
             device.server.Serve(
                 GameRelease::PatchPath(kAttackedBundle),
                 {.status = 302, .headers = {{"Location", plainHop.Url(GameRelease::PatchPath(kAttackedBundle))}}});
         },
         Format("redirects to {0}, which is refused: a transfer begun on https stays on https",
                plainHop.Url(GameRelease::PatchPath(kAttackedBundle))),
         [&](Installation& device) { device.server.Serve(GameRelease::PatchPath(kAttackedBundle), {.body = bundle}); }},
        {"a patch address that names a file", Scheme::Http,
         [&](Installation& device) {
             // Signed, as a slip of the team's would be: the address is refused for what it is.
             Json list = ParseJson(servers, "server_list.json");
             list["patch_url"] = "file:///etc/passwd?";
             const std::string text = list.dump();
             device.server.Serve("/main/server_list.json", {.body = text});
             device.server.Serve("/main/server_list.json.sig",
                                 {.body = GameRelease::SignatureOf(text, "main/server_list.json")});
         },
         R"(the patch_url "file:///etc/passwd?" of server_list.json is refused: it is not an http or https address)",
         [&](Installation& device) {
             device.server.Serve("/main/server_list.json", {.body = servers});
             device.server.Serve("/main/server_list.json.sig", {.body = serversSignature});
         }},
        {"a bundle without end", Scheme::Http,
         [&](Installation& device) {
             device.server.Serve(GameRelease::PatchPath(kAttackedBundle),
                                 {.body = "spam", .delivery = Delivery::Endless});
         },
         Format("sends more than the {0} bytes that it may", bundle.size()),
         [&](Installation& device) { device.server.Serve(GameRelease::PatchPath(kAttackedBundle), {.body = bundle}); }},
        {"a file list without end", Scheme::Http,
         [&](Installation& device) {
             device.server.Serve(GameRelease::PatchPath("FileList.json"),
                                 {.body = "spam", .delivery = Delivery::Endless});
         },
         Format("sends more than the {0} bytes that it may", kLargestDownload),
         [&](Installation& device) {
             device.server.Serve(GameRelease::PatchPath("FileList.json"), {.body = fileList});
         }},
        {"a file list's digest without end", Scheme::Http,
         [&](Installation& device) {
             device.server.Serve(GameRelease::PatchPath("FileList.json.md5"),
                                 {.body = "spam", .delivery = Delivery::Endless});
         },
         Format("sends more than the {0} bytes that it may", kLargestDigestFile),
         [&](Installation& device) {
             device.server.Serve(GameRelease::PatchPath("FileList.json.md5"), {.body = digestFile});
         }},
        {"a listed bundle that inflates past the bound", Scheme::Http,
         [&](Installation& device) { device.server.ServeFolder(bomb.Mirror()); },
         // The bomb lies in both variants of the bundle; the patch, a bundle at a time at first, refuses the first.
         InflationRefusal(bomb.PatchFile("lua_chapter1.orvo3d"))},
    };

    SideBySide(std::ssize(attacks), [&](int index) {
        const Attack& attack = attacks[index];
        SCOPED_TRACE(attack.name);
        Installation device(installed, attack.scheme);
        device.server.ServeFolder(latest.Mirror());
        attack.stage(device);
        const std::string log = RunUnderAttack(device);
        EXPECT_THAT(log, HasSubstr(attack.logLine));
        EXPECT_FALSE(Contains(log, "root:")) << "a line of the password file";
        EXPECT_FALSE(latest.RecordedIn(device.Downloads()).contains(kAttackedBundle));

        attack.undo(device);
        ExpectWholeUpdate(device);
    });
    EXPECT_EQ(plainHop.Requests().size(), 0U);
}

TEST_F(Refusals, AnHttpsMirrorWithACertificateOfItsOwnIsRefused) {
    Installation device(installed, Scheme::Https);
    device.server.ServeFolder(latest.Mirror());
    ChildProcess client = device.Start({.environment = {"SSL_CERT_FILE="}});
    EXPECT_TRUE(client.WaitFor(kRetryBox)) << client.Output();
    EXPECT_THAT(client.Output(), HasSubstr("SSL certificate problem: self-signed certificate"));
    EXPECT_FALSE(Contains(client.Output(), kRunning));
}

TEST_F(Refusals, ALinkAtADraftsPlaceTurnsNoWriteOutward) {
    constexpr int kPlantedDrafts = 2000;
    const TempFolder outside;
    const fs::path victim = outside.Write("victim", "kept");
    Installation device(installed);
    device.server.ServeFolder(latest.Mirror());
    const std::string digestFile = ToText(Files::Read(latest.PatchFile("FileList.json.md5")));
    const std::string fileList = ToText(Files::Read(latest.PatchFile("FileList.json")));
    std::atomic<bool> isPlanted = false;
    device.server.Handle(GameRelease::PatchPath("FileList.json.md5"), [&](const LoopbackHttpServer::Request&) {
        for (int wait = 0; wait < 1000 && !isPlanted; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return LoopbackHttpServer::Reply{.body = digestFile};
    });

    // The client waits for its digest file, and every write after it goes through one of these names.
    ChildProcess client = device.Start();
    ASSERT_TRUE(
        client.WaitUntil([&] { return device.server.CountRequests(GameRelease::PatchPath("FileList.json.md5")) > 0; }));
    Files::CreateFolder(device.Downloads());
    for (int number = 1; number <= kPlantedDrafts; ++number) {
        fs::create_symlink(victim, device.Downloads() / Format(".draft-{0}-{1}", client.Id(), number));
    }
    isPlanted = true;

    EXPECT_TRUE(client.WaitFor(kRetryBox)) << client.Output();
    EXPECT_THAT(client.Output(), HasSubstr("FileList.json: something else lies at its draft"));
    client.Kill();
    EXPECT_EQ(outside.Read("victim"), "kept");
    ExpectWholeUpdate(device);
    EXPECT_EQ(outside.Read("victim"), "kept");
}

TEST_F(Refusals, ALinkInAFoldersPlaceTurnsNoWriteNorDeletionOutward) {
    struct Planted {
        const char* name;
        fs::path place;
        const char* victim;
    };
    // A new package clears the download folder at its first start, and the art bundle is written into a folder.
    const std::vector<Planted> links = {
        {"at the download folder", "", "victim"},
        {"at a folder of bundles", fs::path(GameRelease::kArtBundle).parent_path(), "scenery.orvo3d"},
    };
    SideBySide(std::ssize(links), [&](int index) {
        SCOPED_TRACE(links[index].name);
        const TempFolder outside;
        outside.Write(links[index].victim, "kept");
        Installation device(installed);
        device.server.ServeFolder(latest.Mirror());
        const fs::path& place = links[index].place;
        const fs::path link = place.empty() ? device.Downloads() : device.Downloads() / place;
        Files::CreateFolder(link.parent_path());
        fs::create_directory_symlink(outside.Path(), link);

        const std::string log = RunUnderAttack(device);
        EXPECT_THAT(log, HasSubstr(Format("something else than a folder lies at {0}", link.native())));
        EXPECT_EQ(outside.Read(links[index].victim), "kept");
        fs::remove(link);
        ExpectWholeUpdate(device);
    });
}

TEST_F(Refusals, ScriptsCannotSendTheTransferLoginElsewhereNorOpenAnAddressThatIsNotAWebPage) {
    LoopbackHttpServer asksForLogin;
    asksForLogin.Handle("/", [](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{.status = 401, .headers = {{"WWW-Authenticate", "Basic"}}};
    });
    const SilentListener ftpServer;
    const TempFolder programs;
    const fs::path opened = programs / "opened";
    programs.Write("xdg-open", Format("#!/bin/sh\nprintf '%s\\n' \"$1\" >> {0}\n", opened));
    fs::permissions(programs / "xdg-open", fs::perms::owner_all);

    GameRelease release("1.2.3");
    release.Write("scripts/Base/Game_C.lua", Format(R"lua(
        Game = {{ Clear = function() end }}
        function Game.OnInitOK()
            FTPTool.SetUsrPwd("player", "secret")
            FTPTool.Download("{0}")
            FTPTool.Download("ftp://127.0.0.1:{1}/file")
            for _, url in ipairs({{"smb://host/share", "ssh://host", "javascript:alert(1)", "https://a.org/\nrm -rf"}}) do
                OrvoEngine.Application.OpenURL(url)
            end
            OrvoEngine.Application.OpenURL("https://a.org/news")
            Debug.Log("Running " .. VERSION)
        end)lua",
                                                    asksForLogin.Url("/"), ftpServer.Port()));
    release.Pack();
    Installation device(installed);
    device.server.ServeFolder(release.Mirror());

    const std::string path = Format("PATH={0}:{1}", programs.Path(), std::getenv("PATH"));
    const std::string log = device.Run({.environment = {path}});
    ASSERT_THAT(log, HasSubstr(release.RunningLine()));
    const std::string refusedLogins[] = {asksForLogin.Url("/"), Format("ftp://127.0.0.1:{0}/file", ftpServer.Port())};
    for (const std::string& url : refusedLogins) {
        EXPECT_THAT(log, HasSubstr(Format("\"{0}\" is refused: the transfer login goes only to sftp addresses", url)));
    }
    const char* refusedAddresses[] = {"\"smb://host/share\"", "\"ssh://host\"", "\"javascript:alert(1)\"",
                                      "\"https://a.org/\\nrm -rf\" is not opened: it holds a control character"};
    for (const char* refused : refusedAddresses) EXPECT_THAT(log, HasSubstr(refused));
    EXPECT_EQ(CountLines(log, "is not opened"), 4);
    EXPECT_FALSE(Contains(log, "secret"));
    EXPECT_THAT(asksForLogin.Requests(), IsEmpty());
    EXPECT_FALSE(ftpServer.WasReached());

    // The opener runs beside the client, which does not wait for it.
    for (int wait = 0; wait < 100 && !Files::Exists(opened); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(programs.Read("opened"), "https://a.org/news\n");
}

}  // namespace
