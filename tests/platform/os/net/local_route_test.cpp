// An address counts as this machine's where the kernel would deliver it here, as a local route does, and not only
// where an interface holds it: no redirect reaches a service of this machine through such a route.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/format.h"
#include "platform/os/net/connection_address.h"
#include "platform/os/net/http_request.h"
#include "platform/os/net/own_addresses.h"
#include "support/http/loopback_http_server.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"

using namespace engine;

namespace {

/// Where a fault lets the request through, the silent service holds it until then.
constexpr double kTimeout = 5;

TEST(OwnAddresses, HoldEveryAddressThatALocalRouteDeliversHere) {
    const std::string failure = OwnNetwork::Run([](OwnNetwork& network) {
        EXPECT_FALSE(OwnAddresses::Read().Holds("198.18.0.77"));
        ASSERT_EQ(std::system("ip route add local 198.18.0.0/24 dev lo"), 0);
        ASSERT_EQ(std::system("ip -6 route add local 2001:db8:77::/64 dev lo"), 0);
        const OwnAddresses own = OwnAddresses::Read();
        for (const char* address : {"198.18.0.77", "198.18.0.1", "::ffff:198.18.0.77", "2001:db8:77::5"}) {
            EXPECT_TRUE(own.Holds(address)) << address;
        }
        for (const char* address : {"198.18.1.77", OwnNetwork::kFarAddress, "2001:db8:78::5"}) {
            EXPECT_FALSE(own.Holds(address)) << address;
        }

        const SilentListener service("0.0.0.0");
        const auto mirror = network.MadeOnFarSide([] {
            return std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Scheme::Http, OwnNetwork::kFarAddress);
        });
        const std::string routed = service.UrlVia("198.18.0.77", "/");
        mirror->Serve("/routed", {.status = 302, .headers = {{"Location", routed}}});
        HttpRequest request(mirror->Url("/routed"), {.timeoutSeconds = kTimeout});
        request.Wait();
        EXPECT_EQ(request.ErrorText(),
                  Format("{0} redirects to {1}, which is refused: it leads from {2}, a public address, to 198.18.0.77, "
                         "a loopback one",
                         mirror->Url("/routed"), routed, OwnNetwork::kFarAddress));
        EXPECT_TRUE(request.IsRefused());
        EXPECT_FALSE(service.WasReached());
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST(OwnAddresses, HoldAConnectionThatAPolicyRuleDeliversHereByItsPortsOrProtocol) {
    struct Case {
        const char* family;  // of `ip`
        const char* rule;
        const char* route;
        const char* address;
        ConnectionAddress delivered;
        ConnectionAddress elsewhere;
        bool isAnyTcpConnection = false;  // as an address alone is asked about
    };
    const auto to = [](const char* address, std::uint16_t port) {
        return ConnectionAddress::To(*AsIpv6(address), port);
    };
    const auto from = [&](const char* address, std::uint16_t sourcePort, std::uint8_t protocol = IPPROTO_TCP) {
        ConnectionAddress connection = to(address, 443);
        connection.sourcePort = sourcePort;
        connection.protocol = protocol;
        return connection;
    };
    const Case cases[] = {
        {"-6", "dport 9016", "2001:db8:78::/64", "2001:db8:78::1", to("2001:db8:78::1", 9016),
         to("2001:db8:78::1", 9017)},
        {"-6", "sport 40000-40999", "2001:db8:78::/64", "2001:db8:78::1", from("2001:db8:78::1", 40500),
         from("2001:db8:78::1", 41000)},
        {"-6", "ipproto tcp", "2001:db8:78::/64", "2001:db8:78::1", from("2001:db8:78::1", 0),
         from("2001:db8:78::1", 0, IPPROTO_UDP), true},
        {"-4", "dport 9016", "198.18.78.0/24", "198.18.78.1", to("198.18.78.1", 9016), to("198.18.78.1", 80)},
        {"-4", "sport 40000-40999", "198.18.78.0/24", "198.18.78.1", from("198.18.78.1", 40000),
         from("198.18.78.1", 39999)},
        {"-4", "ipproto tcp", "198.18.78.0/24", "198.18.78.1", from("198.18.78.1", 0),
         from("198.18.78.1", 0, IPPROTO_UDP), true},
    };
    for (const Case& rule : cases) {
        SCOPED_TRACE(Format("ip {0} rule add {1}", rule.family, rule.rule));
        const std::string failure = OwnNetwork::Run([&] {
            ASSERT_EQ(
                std::system(Format("ip {0} route add local {1} dev lo table 107", rule.family, rule.route).c_str()), 0);
            ASSERT_EQ(std::system(Format("ip {0} rule add {1} lookup 107", rule.family, rule.rule).c_str()), 0);
            const OwnAddresses own = OwnAddresses::Read();
            EXPECT_TRUE(own.Holds(rule.delivered));
            EXPECT_FALSE(own.Holds(rule.elsewhere));
            EXPECT_EQ(own.Holds(rule.address), rule.isAnyTcpConnection);
            EXPECT_FALSE(own.Holds(to(OwnNetwork::kFarAddress, 9016))) << "a far address stays far";
        });
        if (!failure.empty()) GTEST_SKIP() << failure;
    }
}

}  // namespace
