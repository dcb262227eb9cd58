/*
 * Polls lookups until they are done, with a deadline that turns one that hangs into a failed test.
 */
#include "platform/os/net/address_lookup.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace engine;
using testing::Contains;

namespace {

std::vector<std::string> AddressesOf(std::string_view host) {
    const AddressLookup lookup(host);
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!lookup.IsDone() && std::chrono::steady_clock::now() < due) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(lookup.IsDone()) << host;
    return lookup.Addresses();
}

TEST(AddressLookup, ResolvesANameAsThisMachineDoesAndAnAddressAsItself) {
    // Contains, since localhost may have an IPv6 address as well.
    EXPECT_THAT(AddressesOf("localhost"), Contains("127.0.0.1"));
    EXPECT_EQ(AddressesOf("192.0.2.1"), std::vector<std::string>{"192.0.2.1"});
    // The brackets belong to the URL and not to the address, so they are gone from the result.
    EXPECT_EQ(AddressesOf("[::1]"), std::vector<std::string>{"::1"});
    // Asked right after construction, without the wait that AddressesOf would give it.
    EXPECT_TRUE(AddressLookup("192.0.2.1").IsDone()) << "an address needs no lookup";
}

}  // namespace
