/*
 * Sorts addresses by how near they lie to this machine and compares two such scopes.
 * ScopeOfAddress goes by the address ranges alone unless it is given a set of the machine's own
 * addresses, which then count as loopback whatever range they are in. OwnAddresses::Read takes
 * that set from the system as it is at the time, so a caller that must notice an address gained
 * later reads it again. Text that is no plain address gives no scope, and not a default one.
 */
#include "platform/os/net/address_scope.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "platform/os/net/own_addresses.h"
#include "support/http/own_network.h"

using namespace engine;
using Scope = AddressScope;

namespace {

TEST(AddressScope, TellsHowNearAnAddressLies) {
    const std::pair<const char*, Scope> cases[] = {
        {"127.0.0.1", Scope::Loopback},
        {"127.255.0.9", Scope::Loopback},
        {"0.0.0.0", Scope::Loopback},
        {"::1", Scope::Loopback},
        {"::", Scope::Loopback},
        {"::ffff:127.0.0.1", Scope::Loopback},
        {"169.254.169.254", Scope::LinkLocal},
        {"fe80::1%eth0", Scope::LinkLocal},
        {"10.1.2.3", Scope::Private},
        {"172.16.0.1", Scope::Private},
        {"172.31.255.255", Scope::Private},
        {"192.168.1.1", Scope::Private},
        {"100.64.0.1", Scope::Private},
        {"fd12:3456::1", Scope::Private},
        {"::ffff:10.0.0.1", Scope::Private},
        {"172.32.0.1", Scope::Public},
        {"172.15.255.255", Scope::Public},
        {"192.0.2.1", Scope::Public},
        {"8.8.8.8", Scope::Public},
        {"100.128.0.1", Scope::Public},
        {"2001:db8::1", Scope::Public},
        {"::ffff:192.0.2.1", Scope::Public},
    };
    for (const auto& [address, scope] : cases) EXPECT_EQ(ScopeOfAddress(address), scope) << address;
    // A port or brackets must be stripped by the caller, and a name must be resolved first.
    for (const char* notAnAddress : {"", "localhost", "127.0.0.1:80", "[::1]", "1.2.3"}) {
        EXPECT_EQ(ScopeOfAddress(notAnAddress), std::nullopt) << notAnAddress;
    }
}

TEST(AddressScope, AnAddressOfThisMachineIsLoopbackInEitherForm) {
    const OwnAddresses own({"192.0.2.2", "2001:db8::2", "fe80::1", "10.0.0.2"});
    const std::pair<const char*, Scope> cases[] = {
        {"192.0.2.2", Scope::Loopback},    {"::ffff:192.0.2.2", Scope::Loopback}, {"2001:db8::2", Scope::Loopback},
        {"fe80::1%eth0", Scope::Loopback}, {"10.0.0.2", Scope::Loopback},         {"127.0.0.1", Scope::Loopback},
        {"192.0.2.1", Scope::Public},      {"::ffff:192.0.2.1", Scope::Public},   {"2001:db8::3", Scope::Public},
        {"10.0.0.3", Scope::Private},
    };
    for (const auto& [address, scope] : cases) {
        EXPECT_EQ(ScopeOfAddress(address, own), scope) << address;
        // An empty set must change nothing, so a machine whose addresses are not given is judged
        // by range alone.
        EXPECT_EQ(ScopeOfAddress(address, OwnAddresses()), ScopeOfAddress(address)) << address;
    }
    EXPECT_EQ(ScopeOfAddress("localhost", own), std::nullopt);

    // An IPv6 socket shows an IPv4 peer in this mapped form, so both forms of the binary address
    // must match the one text in the set.
    sockaddr_in6 mapped = {.sin6_family = AF_INET6};
    inet_pton(AF_INET6, "::ffff:192.0.2.2", &mapped.sin6_addr);
    sockaddr_in plain = {.sin_family = AF_INET};
    inet_pton(AF_INET, "192.0.2.2", &plain.sin_addr);
    EXPECT_EQ(ScopeOfAddress(reinterpret_cast<const sockaddr&>(mapped), own), Scope::Loopback);
    EXPECT_EQ(ScopeOfAddress(reinterpret_cast<const sockaddr&>(plain), own), Scope::Loopback);
    EXPECT_EQ(ScopeOfAddress(reinterpret_cast<const sockaddr&>(plain)), Scope::Public);
}

TEST(OwnAddresses, AreTheSystemsAsTheyAreWhenRead) {
    // Stands outside the private network, so it is checked even where that cannot be set up and
    // the rest is skipped.
    EXPECT_TRUE(OwnAddresses::Read().Holds("127.0.0.1"));
    const std::string failure = OwnNetwork::Run([](OwnNetwork& network) {
        const OwnAddresses before = OwnAddresses::Read();
        EXPECT_TRUE(before.Holds(OwnNetwork::kOwnAddress));
        EXPECT_TRUE(before.Holds("::ffff:192.0.2.2"));
        EXPECT_TRUE(before.Holds("::1"));
        EXPECT_FALSE(before.Holds(OwnNetwork::kFarAddress)) << "the far side's address is another machine's";
        for (const char* gained : {"198.51.100.7", "2001:db8::7"}) {
            // Shows that the address was missing beforehand, so that finding it in a new reading
            // is due to the addition.
            EXPECT_FALSE(before.Holds(gained));
            network.AddOwnAddress(gained);
            EXPECT_TRUE(OwnAddresses::Read().Holds(gained)) << gained;
        }
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

// The order is strict: a scope is not nearer than itself, so a step from loopback to loopback is
// not one inward.
TEST(AddressScope, ALeadNearerIsOneTowardsThisMachine) {
    EXPECT_TRUE(IsNearer(Scope::Loopback, Scope::Public));
    EXPECT_TRUE(IsNearer(Scope::Private, Scope::Public));
    EXPECT_TRUE(IsNearer(Scope::LinkLocal, Scope::Public));
    EXPECT_TRUE(IsNearer(Scope::Loopback, Scope::Private));
    EXPECT_FALSE(IsNearer(Scope::Public, Scope::Loopback));
    EXPECT_FALSE(IsNearer(Scope::Loopback, Scope::Loopback));
    // Link-local is nearer than public but does not count as nearer than private.
    EXPECT_FALSE(IsNearer(Scope::LinkLocal, Scope::Private));
    EXPECT_FALSE(IsNearer(Scope::Public, Scope::Public));
}

}  // namespace
