/*
 * Checks how an address text is sorted into loopback, link-local, private or public, and how two
 * scopes compare. The table probes both sides of the range borders: 172.16 to 172.31 is private
 * while 172.15 and 172.32 are public, and 100.64 is private while 100.128 isn't. An IPv4 address
 * wrapped in IPv6 gets the scope of the inner address.
 */
#include "platform/os/address_scope.h"

#include <gmock/gmock.h>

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
    // Host names, ports, brackets and shortened forms give no scope at all, which callers must
    // tell apart from Public.
    for (const char* notAnAddress : {"", "localhost", "127.0.0.1:80", "[::1]", "1.2.3"}) {
        EXPECT_EQ(ScopeOfAddress(notAnAddress), std::nullopt) << notAnAddress;
    }
}

TEST(AddressScope, ALeadNearerIsOneTowardsThisMachine) {
    EXPECT_TRUE(IsNearer(Scope::Loopback, Scope::Public));
    EXPECT_TRUE(IsNearer(Scope::Private, Scope::Public));
    EXPECT_TRUE(IsNearer(Scope::LinkLocal, Scope::Public));
    EXPECT_TRUE(IsNearer(Scope::Loopback, Scope::Private));
    // The relation is strict: no scope is nearer than itself. Link-local isn't nearer than
    // private, though both are nearer than public.
    EXPECT_FALSE(IsNearer(Scope::Public, Scope::Loopback));
    EXPECT_FALSE(IsNearer(Scope::Loopback, Scope::Loopback));
    EXPECT_FALSE(IsNearer(Scope::LinkLocal, Scope::Private));
    EXPECT_FALSE(IsNearer(Scope::Public, Scope::Public));
}

}  // namespace
