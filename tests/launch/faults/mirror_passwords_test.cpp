// The real program with a user and password in the package's mirror addresses, against a mirror on the far side of a
// network of the test's own: the mirror is sent them, and no line of the log, nor any file of the data folder, holds
// the password, whether the update completes, a bundle fails every try, or a redirect is refused.
#include "launch/faults/attacked_update.h"
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "support/engine/engine_test.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using Reply = LoopbackHttpServer::Reply;

namespace {

constexpr const char* kUser = "player";
constexpr const char* kPassword = "S3cr3tPw";
constexpr const char* kFailingBundle = "lua_chapter1_64.orvo3d";
/// The downloader's line for each try of a file that failed.
constexpr const char* kTried = ",retry:";

/// The address with the user and password before its host.
std::string WithLogin(const std::string& url) {
    return ReplaceAll(url, "http://", Format("http://{0}:{1}@", kUser, kPassword));
}

class MirrorPasswords : public AttackedUpdate {
protected:
    /// A far mirror of the latest release, which the package names twice, with the login.
    std::unique_ptr<Installation> WithLoginMirrors(const OwnNetwork& network) const {
        auto device = WithFarMirror(network);
        device->server.ServeFolder(latest.Mirror());
        // A second mirror after the first, as a package lists them.
        device->SetMirror(WithLogin(device->server.Url("/")) + ";" + WithLogin(device->server.Url("/")));
        return device;
    }

    static void ExpectNoPassword(const Installation& device, const Outcome& outcome) {
        EXPECT_THAT(outcome.log, Not(HasSubstr(kPassword)));
        EXPECT_THAT(outcome.log, HasSubstr(device.server.Url("/"))) << "the mirror is named, without its login";
        for (const auto& [file, contents] : ContentsOf(device.Data())) {
            EXPECT_THAT(contents, Not(HasSubstr(kPassword))) << file;
        }
    }
};

TEST_F(MirrorPasswords, NoLineOfTheLogNamesTheMirrorsPassword) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        const SilentListener service;
        const std::string inward = WithLogin(service.Url(kServerList));
        const auto whole = WithLoginMirrors(network);
        const auto failing = WithLoginMirrors(network);
        failing->server.Serve(GameRelease::PatchPath(kFailingBundle), Reply{.status = 500});
        const auto redirected = WithLoginMirrors(network);
        redirected->server.Serve(kServerList, Reply{.status = 302, .headers = {{"Location", inward}}});

        SideBySide({
            [&] {
                const Outcome outcome = RunUntilOver(*whole);
                EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
                ExpectNoPassword(*whole, outcome);
                const std::string login = "Basic " + ToBase64(AsBytes(Format("{0}:{1}", kUser, kPassword)));
                for (const LoopbackHttpServer::Request& request : whole->server.Requests()) {
                    EXPECT_EQ(request.authorization, login) << request.target << ": the mirror is sent its login";
                }
            },
            [&] {
                const Outcome outcome = RunUntilOver(*failing);
                EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
                ExpectNoPassword(*failing, outcome);
                const int tries = Occurrences(outcome.log, kTried);
                RecordProperty("failed_tries_logged", std::to_string(tries));
                EXPECT_GE(tries, 5) << "each try of both mirrors is logged\n" << outcome.log;
            },
            [&] {
                const Outcome outcome = RunUntilOver(*redirected);
                EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
                EXPECT_THAT(outcome.log,
                            HasSubstr(Format("redirects to {0}, which is refused", service.Url(kServerList))));
                ExpectNoPassword(*redirected, outcome);
            },
        });
        EXPECT_FALSE(service.WasReached());
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

}  // namespace
