// An address counts as this machine's where the kernel would deliver it here, as a local route does, and not only
// where an interface holds it: no redirect reaches a service of this machine through such a route.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/format.h"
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

}  // namespace
