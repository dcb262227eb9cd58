/*
 * Decides whether a connection would end at this machine, first by a list of addresses and then,
 * where the list was read from the system, by the kernel's routing. The text and socket address
 * forms of the question turn their input into a connection for the last form to judge; input that
 * gives none is not held.
 */
#include "platform/os/net/own_addresses.h"

#include <ifaddrs.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/os/net/local_delivery.h"

namespace engine {

OwnAddresses OwnAddresses::Read() {
    OwnAddresses own;
    // Set before the interfaces are listed, so that a failed listing still leaves the kernel's
    // routing to answer.
    own.m_AsksTheKernel = true;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return own;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        if (const std::optional<in6_addr> address = AsIpv6(*entry->ifa_addr)) own.m_Addresses.push_back(*address);
    }
    return own;
}

OwnAddresses::OwnAddresses(std::initializer_list<std::string_view> addresses) {
    for (std::string_view text : addresses) {
        if (const std::optional<in6_addr> address = AsIpv6(text)) m_Addresses.push_back(*address);
    }
}

bool OwnAddresses::Holds(std::string_view address) const {
    const std::optional<in6_addr> parsed = AsIpv6(address);
    return parsed && Holds(ConnectionAddress::To(*parsed));
}

bool OwnAddresses::Holds(const sockaddr& address) const {
    const std::optional<ConnectionAddress> connection = ConnectionAddress::Of(address);
    return connection && Holds(*connection);
}

bool OwnAddresses::Holds(const ConnectionAddress& connection) const {
    const bool isListed = std::ranges::any_of(
        m_Addresses, [&](const in6_addr& own) { return IN6_ARE_ADDR_EQUAL(&own, &connection.destination); });
    // The kernel is asked only about an address that is not listed.
    return isListed || (m_AsksTheKernel && IsDeliveredLocally(connection));
}

}  // namespace engine
