// The real program against a mirror on the far side that redirects to an address which the destination alone routes
// nowhere, but which a policy rule of this machine delivers here by what else the connection has: its destination
// port, its source port or its protocol ("ip -6 rule add dport 9016 lookup 107", table 107 holding a local route). The
// redirect is refused as one to loopback is, and the service there never hears of it; beside it, in the same network
// under the same rule, a redirect to a far host's IPv6 address is followed.
#include <cstdlib>

#include "launch/faults/attacked_update.h"
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "support/engine/engine_test.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using Reply = LoopbackHttpServer::Reply;
using Scheme = LoopbackHttpServer::Scheme;

namespace {

/// The ports that connections of the near side take, so that a rule can name all of them.
constexpr const char* kOwnPorts = "40000 40999";
constexpr const char* kOwnPortRange = "40000-40999";

struct PolicyRule {
    const char* family;  // of `ip`
    std::string rule;    // without its table; "{0}" stands for the service's port
    const char* localRoute;
    const char* routedAddress;
    const char* listensOn;
};

/// An IPv4 address that only a route holds cannot be a connection's source, so the local route gives it one that an
/// interface holds, and the service answers from the routed address as a transparent proxy does.
constexpr const char* kIpv4Route = "198.18.78.0/24 src 127.0.0.1";

void RunOrFail(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class PortRules : public AttackedUpdate {
protected:
    /// Stages the rule on the near side of a network of its own, and tries both redirects there.
    void ExpectRefusedWhereAFarOneIsFollowed(const PolicyRule& rule, int index) const {
        const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
            SCOPED_TRACE(Format("ip {0} rule add {1}", rule.family, rule.rule));
            network.AddIpv6();
            // As on a machine on the internet: a connection looks for its route before it has its source port, and
            // finds it by its port once it has one.
            RunOrFail(Format("ip route add default via {0}", OwnNetwork::kFarAddress));
            RunOrFail(Format("ip -6 route add default via {0}", OwnNetwork::kFarIpv6Address));
            RunOrFail(Format("sh -c 'echo {0} > /proc/sys/net/ipv4/ip_local_port_range'", kOwnPorts));
            const SilentListener service(rule.listensOn, SilentListener::Binding::Transparent);
            RunOrFail(Format("ip {0} route add local {1} dev lo table 107", rule.family, rule.localRoute));
            RunOrFail(Format("ip {0} rule add {1} lookup 107", rule.family, Format(rule.rule, service.Port())));

            const auto attacked = WithFarMirror(network);
            const std::string inward = service.UrlVia(rule.routedAddress, kServerList);
            const auto stage = [&](Installation& device) { device.server.Serve(kServerList, RedirectTo(inward)); };
            const Outcome outcome = RunUnderAttack(*attacked, guarded, latest, stage, {.environment = kWithoutProxies});
            EXPECT_THAT(outcome.log, HasSubstr(Format("redirects to {0}, which is refused: it leads from {1}, a public "
                                                      "address, to {2}, a loopback one",
                                                      inward, OwnNetwork::kFarAddress, rule.routedAddress)));
            RecordProperty(Format("seconds_to_the_box_{0}", index), std::to_string(outcome.seconds));
            EXPECT_FALSE(service.WasReached()) << "refused before it connects";
            EXPECT_TRUE(service.ConnectVia(rule.routedAddress) && service.WasReached())
                << "though the kernel delivers it here";

            const auto farHost = network.MadeOnFarSide(
                [] { return std::make_unique<LoopbackHttpServer>(Scheme::Http, OwnNetwork::kFarIpv6Address); });
            farHost->ServeFolder(latest.Mirror());
            const auto onward = WithFarMirror(network);
            onward->server.ServeFolder(latest.Mirror());
            onward->server.Serve(kServerList, RedirectTo(farHost->Url(kServerList)));
            EXPECT_THAT(RunUntilOver(*onward, nullptr, {.environment = kWithoutProxies}).log,
                        HasSubstr(latest.RunningLine()));
            EXPECT_EQ(farHost->CountRequests(kServerList), 1);
        });
        if (!failure.empty()) GTEST_SKIP() << failure;
    }
};

TEST_F(PortRules, ARedirectThatAPolicyRuleDeliversHereIsRefusedWhateverItMatches) {
    constexpr const char* kIpv6Route = "2001:db8:78::/64";
    constexpr const char* kIpv6Address = "2001:db8:78::1";
    constexpr const char* kIpv4Address = "198.18.78.1";
    const std::string bySourcePort = Format("sport {0}", kOwnPortRange);
    const PolicyRule rules[] = {
        {"-6", "dport {0}", kIpv6Route, kIpv6Address, "::"},
        {"-6", bySourcePort, kIpv6Route, kIpv6Address, "::"},
        {"-6", "ipproto tcp", kIpv6Route, kIpv6Address, "::"},
        {"-4", "dport {0}", kIpv4Route, kIpv4Address, "0.0.0.0"},
        {"-4", bySourcePort, kIpv4Route, kIpv4Address, "0.0.0.0"},
        {"-4", "ipproto tcp", kIpv4Route, kIpv4Address, "0.0.0.0"},
    };
    SideBySide(std::ssize(rules), [&](int index) { ExpectRefusedWhereAFarOneIsFollowed(rules[index], index); });
}

}  // namespace
