// The real program against a mirror that looks public, on the far side of a network of the test's own, which tries
// to send the client back to this machine: to loopback, to this machine's own public address, or to loopback while
// a proxy on loopback stands between them. Each attempt ends at the box that offers another try within a minute,
// with little memory held, and leaves the download folder as it was, and no service on this machine hears of it;
// beside it, a redirect to another far host, and a loopback mirror's within loopback, are followed.
#include "launch/faults/attacked_update.h"
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "support/engine/engine_test.h"
#include "support/http/loopback_proxy.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using Reply = LoopbackHttpServer::Reply;
using Scheme = LoopbackHttpServer::Scheme;

namespace {

std::string RefusalOf(const std::string& target, std::string_view address) {
    return Format("redirects to {0}, which is refused: it leads from {1}, a public address, to {2}, a loopback one",
                  target, OwnNetwork::kFarAddress, address);
}

/// A redirect that leads to this machine, and the address that its refusal names.
struct Inward {
    std::string target;
    std::string address;
};

class Redirects : public AttackedUpdate {
protected:
    std::unique_ptr<LoopbackHttpServer> FarMirrorOfTheLatest(const OwnNetwork& network) const {
        auto server = network.MadeOnFarSide(
            [] { return std::make_unique<LoopbackHttpServer>(Scheme::Http, OwnNetwork::kFarAddress); });
        server->ServeFolder(latest.Mirror());
        return server;
    }

    /// Each redirect inward refused, in a client of its own; and beside them, one to another far host followed, and
    /// through the proxy where there is one.
    void ExpectRefusedWhereTheOnwardOneIsFollowed(const OwnNetwork& network, const std::vector<Inward>& inwards,
                                                  const std::vector<std::string>& environment,
                                                  const LoopbackProxy* proxy = nullptr) {
        std::vector<std::unique_ptr<Installation>> attacked;
        for (size_t i = 0; i < inwards.size(); ++i) attacked.push_back(WithFarMirror(network));
        const auto otherHost = FarMirrorOfTheLatest(network);
        const auto onward = WithFarMirror(network);
        onward->server.ServeFolder(latest.Mirror());
        onward->server.Serve(kServerList, RedirectTo(otherHost->Url(kServerList)));

        SideBySide(static_cast<int>(inwards.size()) + 1, [&](int run) {
            if (run == static_cast<int>(inwards.size())) {
                const Outcome outcome = RunUntilOver(*onward, nullptr, {.environment = environment});
                EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
                EXPECT_EQ(otherHost->CountRequests(kServerList), 1);
                if (proxy) {
                    EXPECT_THAT(proxy->Targets(), testing::Contains(otherHost->Url(kServerList)));
                }
                return;
            }
            const Inward& inward = inwards[run];
            SCOPED_TRACE(inward.target);
            const auto stage = [&](Installation& device) {
                device.server.Serve(kServerList, RedirectTo(inward.target));
            };
            const Outcome outcome =
                RunUnderAttack(*attacked[run], guarded, latest, stage, {.environment = environment});
            EXPECT_THAT(outcome.log, HasSubstr(RefusalOf(inward.target, inward.address)));
            RecordProperty(Format("seconds_to_the_box_{0}", run), std::to_string(outcome.seconds));
            RecordProperty(Format("peak_memory_{0}", run), std::to_string(outcome.peakMemory));
        });
    }
};

TEST_F(Redirects, APublicMirrorCannotRedirectTheClientToThisMachine) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        const SilentListener service;
        ExpectRefusedWhereTheOnwardOneIsFollowed(network, {{service.Url(kServerList), "127.0.0.1"}}, kWithoutProxies);
        EXPECT_FALSE(service.WasReached()) << "refused before it connects";
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST_F(Redirects, NorToThisMachinesOwnPublicAddressInEitherForm) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        const SilentListener service("0.0.0.0");
        const std::string mapped = Format("::ffff:{0}", OwnNetwork::kOwnAddress);
        ExpectRefusedWhereTheOnwardOneIsFollowed(
            network,
            {{service.UrlVia(OwnNetwork::kOwnAddress, kServerList), OwnNetwork::kOwnAddress},
             {service.UrlVia(mapped, kServerList), mapped}},
            kWithoutProxies);
        EXPECT_FALSE(service.WasReached()) << "refused before it connects";
        EXPECT_TRUE(service.ConnectVia(mapped) && service.WasReached()) << "though it is there to be reached";
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST_F(Redirects, BehindAProxyOnLoopbackAFarMirrorCannotRedirectTheClientToLoopback) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        LoopbackProxy proxy;
        const std::vector<std::string> behindTheProxy = {"http_proxy=" + proxy.Url(),
                                                         "https_proxy=",
                                                         "HTTPS_PROXY=",
                                                         "all_proxy=",
                                                         "ALL_PROXY=",
                                                         "no_proxy=",
                                                         "NO_PROXY="};
        const SilentListener ipv4Service;
        const SilentListener ipv6Service("::1");
        ExpectRefusedWhereTheOnwardOneIsFollowed(
            network, {{ipv4Service.Url(kServerList), "127.0.0.1"}, {ipv6Service.Url(kServerList), "::1"}},
            behindTheProxy, &proxy);
        EXPECT_FALSE(ipv4Service.WasReached()) << "neither directly nor through the proxy";
        EXPECT_FALSE(ipv6Service.WasReached()) << "neither directly nor through the proxy";

        const std::vector<std::string> targets = proxy.Targets();
        EXPECT_FALSE(targets.empty()) << "the far mirrors are reached through it";
        for (const std::string& target : targets) EXPECT_THAT(target, HasSubstr(OwnNetwork::kFarAddress));

        // The development server's way: a mirror on loopback, reached directly, redirects within it.
        Installation loopbackMirror(guarded);
        LoopbackHttpServer otherPort;
        otherPort.ServeFolder(latest.Mirror());
        loopbackMirror.server.ServeFolder(latest.Mirror());
        loopbackMirror.server.Serve(kServerList, RedirectTo(otherPort.Url(kServerList)));
        const Outcome outcome = RunUntilOver(loopbackMirror, nullptr, {.environment = behindTheProxy});
        EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
        EXPECT_EQ(otherPort.CountRequests(kServerList), 1);
        EXPECT_EQ(proxy.Targets(), targets) << "loopback needs no proxy";
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

}  // namespace
