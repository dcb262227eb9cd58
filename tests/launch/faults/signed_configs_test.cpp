// The real program against a mirror that serves files the team did not sign for this place: a configuration file that
// sends the client to another host, another group's release, or an older release. Each is refused with its log line
// and leaves the installation as it was, and each has a control that the same files, signed for here, are taken.

#include "launch/faults/installation.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/file_signature.h"
#include "platform/os/files.h"
#include "support/engine/engine_test.h"
#include "support/http/silent_listener.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

namespace {

constexpr const char* kServerList = "/main/server_list.json";
constexpr const char* kListPath = "assets/Android/FileList.json";

/// Serves the files of a patch folder in the place of the main group's.
void ServeAsMainPatches(LoopbackHttpServer& server, const fs::path& folder) {
    for (const fs::path& file : Files::ListRecursively(folder)) {
        const std::string name = file.lexically_relative(folder).generic_string();
        server.Serve(Format("/{0}/{1}", GameRelease::kPatchFolder, name), {.body = ToText(Files::Read(file))});
    }
}

class SignedConfigs : public EngineTest {
protected:
    SignedConfigs() {
        installed.Pack();
        latest.Pack();
    }

    /// Runs the client until it offers another try, and checks that its scripts never ran.
    static std::string RunUntilRefused(const Installation& device) {
        const std::string log = device.Run();
        EXPECT_TRUE(Contains(log, kRetryBox) && !Contains(log, kRunning)) << log;
        return log;
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

TEST_F(SignedConfigs, AServerListThatTheTeamDidNotSignForThisGroupSendsTheClientNowhere) {
    // A release whose scripts sign in at once, wherever the server list points.
    GameRelease signsIn("1.2.3");
    signsIn.Write("scripts/Base/Game_C.lua", R"lua(
        Game = { Clear = function() end }
        function Game.OnInitOK()
            Client.LoginUrls = ServerListConfig.Instance:GetLoginUrls()
            local login = LuaHelper.GetLoginManager()
            login.Account, login.Password = "ann", "secret"
            login:AccountLogin()
            Debug.Log("Running " .. VERSION)
        end)lua");
    signsIn.Write("resources/ClientConfig.client.json", R"({"IncludeAssetBundle": true, "LinkKey": "link0001",
        "Languages": ["English", "Thai", "ChineseSimplified"]})");
    signsIn.Pack();

    struct Attack {
        const char* name;
        /// The signature served beside a server list that names the host.
        std::function<LoopbackHttpServer::Reply(const std::string& list)> signature;
        const char* logLine;
    };
    const std::vector<Attack> attacks = {
        {"an unsigned list", [](const std::string&) { return LoopbackHttpServer::Reply{.status = 404}; },
         "main/server_list.json: signature missing"},
        {"a list signed with another key",
         [](const std::string& list) {
             const std::string signature =
                 GameRelease::SignatureOf(list, FileNames::OfPath("main/server_list.json"), SigningKey::Generate());
             return LoopbackHttpServer::Reply{.body = signature};
         },
         "main/server_list.json: signature does not verify"},
        {"another group's list, signed by the team",
         [](const std::string& list) {
             return LoopbackHttpServer::Reply{
                 .body = GameRelease::SignatureOf(list, FileNames::OfPath("test/server_list.json"))};
         },
         R"(main/server_list.json: the signature is for group "test", not "main")"},
    };
    SideBySide(std::ssize(attacks), [&](int index) {
        const Attack& attack = attacks[index];
        SCOPED_TRACE(attack.name);
        const SilentListener elsewhere;
        const std::string host = Format("127.0.0.1:{0}", elsewhere.Port());
        Json servers = ParseJson(Files::ReadText(signsIn.Mirror() / "main/server_list.json"), "server_list.json");
        servers["logins"] = Json::array({host});
        servers["games"][0]["urls"] = Json::array({host});
        const std::string list = servers.dump();

        Installation device(signsIn);
        device.server.ServeFolder(signsIn.Mirror());
        device.server.Serve(kServerList, {.body = list});
        device.server.Serve(Format("{0}.sig", kServerList), attack.signature(list));
        const std::string log = RunUntilRefused(device);
        EXPECT_THAT(log, HasSubstr(attack.logLine));
        EXPECT_FALSE(elsewhere.WasReached());
        EXPECT_FALSE(Files::Exists(device.Downloads() / "FileList.json"));

        // The same list, signed by the team for this group, is taken and signed in at: the signature stopped it.
        device.server.Serve(Format("{0}.sig", kServerList),
                            {.body = GameRelease::SignatureOf(list, FileNames::OfPath("main/server_list.json"))});
        ChildProcess client = device.Start();
        EXPECT_TRUE(client.WaitFor(signsIn.RunningLine())) << client.Output();
        EXPECT_TRUE(client.WaitUntil([&] { return elsewhere.WasReached(); })) << client.Output();
    });
}

TEST_F(SignedConfigs, AListThatNamesAnotherGroupOrNothingIsRefusedThoughTheKeyIsTheSame) {
    // Another group's release, whose first line leaves a mark, packed and signed by the same team.
    const TempFolder markers;
    const fs::path marker = markers / "ran";
    GameRelease otherGroup("1.2.3");
    otherGroup.RunAtStart(Format("io.open([[{0}]], 'w'):close()", marker.native())).AddGroup("other").Pack();
    const fs::path otherPatches = otherGroup.Mirror() / "other/assets/Android";
    const fs::path ownPatches = otherGroup.Mirror() / GameRelease::kPatchFolder;
    const std::string bareSignature =
        ToBase64(GameRelease::TeamKey().Sign(Files::Read(otherGroup.PatchFile("FileList.json"))));

    struct Attack {
        const char* name;
        std::function<void(LoopbackHttpServer&)> stage;
        const char* logLine;
    };
    const std::vector<Attack> attacks = {
        {"another group's list and bundles",
         [&](LoopbackHttpServer& server) { ServeAsMainPatches(server, otherPatches); },
         R"(FileList.json: the signature is for group "other", not "main")"},
        {"a list with a bare signature, as an older packer made",
         [&](LoopbackHttpServer& server) {
             ServeAsMainPatches(server, ownPatches);
             server.Serve(Format("/{0}/FileList.json.sig", GameRelease::kPatchFolder), {.body = bareSignature});
         },
         "FileList.json: signature does not verify (it is a bare signature, which names no group, file nor release)"},
    };
    SideBySide(std::ssize(attacks), [&](int index) {
        const Attack& attack = attacks[index];
        SCOPED_TRACE(attack.name);
        Installation device(installed);
        device.server.ServeFolder(latest.Mirror());
        attack.stage(device.server);
        const std::string log = RunUntilRefused(device);
        EXPECT_THAT(log, HasSubstr(attack.logLine));
        EXPECT_FALSE(Files::Exists(device.Downloads() / "client.json"));
        EXPECT_FALSE(Files::Exists(device.Downloads() / "lua_64.orvo3d"));
        EXPECT_FALSE(Files::Exists(marker));
    });

    // The same release, as the team signed it for this group, runs the mark's line.
    Installation device(installed);
    device.server.ServeFolder(latest.Mirror());
    ServeAsMainPatches(device.server, ownPatches);
    EXPECT_THAT(device.Run(), HasSubstr(otherGroup.RunningLine()));
    EXPECT_TRUE(Files::Exists(marker));
}

TEST_F(SignedConfigs, AnOlderReleaseIsRefusedAndTheSameReleaseAgainIsTaken) {
    GameRelease older("1.2.1");
    GameRelease next("1.2.4");
    older.Pack();
    next.Pack();
    Installation device(installed);
    device.server.ServeFolder(latest.Mirror());
    ASSERT_THAT(device.Run(), HasSubstr(latest.RunningLine()));

    // The team's own server list of the next release admits the installed one, which then asks for a list.
    device.server.ServeFolder(next.Mirror());
    ServeAsMainPatches(device.server, older.Mirror() / GameRelease::kPatchFolder);
    const std::string log = RunUntilRefused(device);
    EXPECT_THAT(log, HasSubstr("FileList.json: the signature is for release 1.2.1, older than the installed 1.2.3"));
    EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty()) << log;

    ServeAsMainPatches(device.server, latest.Mirror() / GameRelease::kPatchFolder);
    const std::string again = device.Run();
    EXPECT_THAT(again, HasSubstr(latest.RunningLine()));
    EXPECT_THAT(again, Not(HasSubstr("older than the installed")));
    EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty()) << again;
}

}  // namespace
