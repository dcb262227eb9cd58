// The real program against a mirror on the far side that redirects to an address of a local route of this machine:
// no interface holds it, but the kernel delivers it here, where a service on every address hears it. The redirect is
// refused, as one to loopback is, and the service is not reached.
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

namespace {

constexpr const char* kLocalRoute = "ip route add local 198.18.0.0/24 dev lo";
constexpr const char* kRoutedAddress = "198.18.0.77";

class LocalRoutes : public AttackedUpdate {
protected:
};

TEST_F(LocalRoutes, ARedirectToAnAddressThatTheKernelDeliversHereIsRefused) {
    const std::string failure = OwnNetwork::Run([&](OwnNetwork& network) {
        ASSERT_EQ(std::system(kLocalRoute), 0);
        const SilentListener service("0.0.0.0");
        const auto device = WithFarMirror(network);
        const std::string target = service.UrlVia(kRoutedAddress, kServerList);
        const auto stage = [&](Installation& attacked) {
            attacked.server.Serve(kServerList, Reply{.status = 302, .headers = {{"Location", target}}});
        };
        const Outcome outcome = RunUnderAttack(*device, guarded, latest, stage, {.environment = kWithoutProxies});
        EXPECT_THAT(outcome.log, HasSubstr(Format("redirects to {0}, which is refused: it leads from {1}, a public "
                                                  "address, to {2}, a loopback one",
                                                  target, OwnNetwork::kFarAddress, kRoutedAddress)));
        EXPECT_FALSE(service.WasReached());
        RecordProperty("seconds_to_the_box", std::to_string(outcome.seconds));
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

}  // namespace
