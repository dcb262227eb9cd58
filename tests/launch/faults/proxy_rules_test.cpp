// The real program behind a proxy, against a mirror on the far side whose names two lookups answer apart: the
// client's lookup and the proxy's. Neither turns a redirect home: the mirror that sent it is judged as its hop was,
// and the proxy is handed the address that was judged. A proxy whose address cannot be read ends at the box at
// once, named without its user and password, in the log and in the data folder.
#include "launch/faults/attacked_update.h"
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "support/engine/engine_test.h"
#include "support/http/loopback_proxy.h"
#include "support/http/own_names.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The proxy's names: the mirror is far, and the onward name is this machine. The client's: the mirror is this
// machine now, and the onward name is far. A name that stays far is the same in both.
constexpr const char* kProxysNames = "192.0.2.1 mirror.test stays.test\n127.0.0.1 rebind.test\n";
constexpr const char* kClientsNames = "127.0.0.1 mirror.test\n192.0.2.1 stays.test rebind.test\n";

std::vector<std::string> BehindTheProxy(const std::string& proxy) {
    return {
        "http_proxy=" + proxy, "https_proxy=", "HTTPS_PROXY=", "all_proxy=", "ALL_PROXY=", "no_proxy=", "NO_PROXY="};
}

/// The downloader's line for each try that failed so.
constexpr const char* kTried = "cannot be read,retry:";

class ProxyRules : public AttackedUpdate {
protected:
    /// An installation whose mirror stands on the far side, named as the client knows it.
    std::unique_ptr<Installation> WithFarMirrorNamed(const OwnNetwork& network, std::string_view name) const {
        auto device = WithFarMirror(network);
        device->SetMirror(ReplaceAll(device->server.Url("/"), OwnNetwork::kFarAddress, name));
        return device;
    }
};

TEST_F(ProxyRules, BehindAProxyNoSecondLookupTurnsARedirectHome) {
    std::string failure;
    const std::string noNetwork = OwnNetwork::Run([&](OwnNetwork& network) {
        const SilentListener service;
        struct Attack {
            const char* mirror;
            std::string target;
            std::string refusal;  // empty where the request is sent on to the far address that was judged
        };
        const Attack attacks[] = {
            {"mirror.test", service.Url(kServerList), "it leads from mirror.test, a public address, to 127.0.0.1"},
            {"stays.test", service.UrlVia("rebind.test", kServerList), ""},
            {"stays.test", service.Url(kServerList), "it leads from stays.test, a public address, to 127.0.0.1"},
        };
        constexpr int kAttacks = std::size(attacks);
        std::vector<std::unique_ptr<Installation>> devices;
        for (const Attack& attack : attacks) devices.push_back(WithFarMirrorNamed(network, attack.mirror));
        failure = WithOwnNames(kProxysNames, "", [&] {
            LoopbackProxy proxy;
            failure = WithOwnNames(kClientsNames, "", [&] {
                SideBySide(kAttacks, [&](int run) {
                    const Attack& attack = attacks[run];
                    SCOPED_TRACE(Format("{0} to {1}", attack.mirror, attack.target));
                    const auto stage = [&](Installation& device) {
                        device.server.Serve(kServerList, RedirectTo(attack.target));
                    };
                    const Outcome outcome = RunUnderAttack(*devices[run], guarded, latest, stage,
                                                           {.environment = BehindTheProxy(proxy.Url())});
                    if (!attack.refusal.empty()) {
                        EXPECT_THAT(outcome.log, HasSubstr(attack.refusal));
                    }
                });
            });
            EXPECT_FALSE(service.WasReached()) << "neither directly nor through the proxy";
            EXPECT_THAT(proxy.Targets(), testing::Contains(service.UrlVia(OwnNetwork::kFarAddress, kServerList)))
                << "the proxy is handed the address that was judged";
            for (const std::string& target : proxy.Targets()) EXPECT_THAT(target, Not(HasSubstr("rebind.test")));
        });
    });
    if (!noNetwork.empty()) GTEST_SKIP() << noNetwork;
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST_F(ProxyRules, AProxyThatCannotBeReadIsRefusedOnceAndNamedWithoutItsPassword) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        struct Case {
            const char* proxy;
            const char* secret;
            const char* named;
        };
        const Case proxies[] = {
            {"http://player:S3cr3tPw@[127.0.0.1:3128", "S3cr3tPw", "'http://[127.0.0.1:3128'"},
            {"http://player:S3c#r3tPw@127.0.0.1:3128", "S3c#r3tPw", "'http://127.0.0.1:3128'"},
            {"ftp://player:S3cr3tPw@127.0.0.1:3128", "S3cr3tPw", "'ftp://127.0.0.1:3128'"},
        };
        constexpr int kCases = std::size(proxies);
        std::vector<std::unique_ptr<Installation>> devices;
        for (int i = 0; i < kCases; ++i) devices.push_back(WithFarMirrorNamed(network, OwnNetwork::kFarAddress));
        SideBySide(kCases, [&](int run) {
            const Case& proxy = proxies[run];
            SCOPED_TRACE(proxy.proxy);
            Installation& device = *devices[run];
            device.server.ServeFolder(latest.Mirror());
            const Outcome outcome = RunUntilOver(device, nullptr, {.environment = BehindTheProxy(proxy.proxy)});
            EXPECT_THAT(outcome.log, HasSubstr(kRetryBox));
            EXPECT_THAT(outcome.log, HasSubstr(proxy.named));
            EXPECT_THAT(outcome.log, Not(HasSubstr(proxy.secret)));
            EXPECT_LT(outcome.seconds, kMostSecondsToTheBox);
            for (const auto& [file, contents] : ContentsOf(device.Data())) {
                EXPECT_THAT(contents, Not(HasSubstr(proxy.secret))) << file;
            }
            const int tries = Occurrences(outcome.log, kTried);
            RecordProperty(Format("tries_{0}", run), std::to_string(tries));
            EXPECT_EQ(tries, 1) << "refused once, and not tried again\n" << outcome.log;
        });
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

}  // namespace
