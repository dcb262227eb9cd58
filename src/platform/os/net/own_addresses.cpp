#include "platform/os/net/own_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/net/local_delivery.h"

namespace engine {
namespace {

/// The IPv6 form of an IPv4 address, so that both forms compare alike.
in6_addr Mapped(const in_addr& ipv4) {
    in6_addr mapped = {};
    mapped.s6_addr[10] = 0xFF;
    mapped.s6_addr[11] = 0xFF;
    std::memcpy(&mapped.s6_addr[12], &ipv4, sizeof ipv4);
    return mapped;
}

std::optional<in6_addr> Parse(std::string_view address) {
    const std::string host(address.substr(0, address.find('%')));
    in_addr ipv4 = {};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return Mapped(ipv4);
    in6_addr ipv6 = {};
    if (inet_pton(AF_INET6, host.c_str(), &ipv6) == 1) return ipv6;
    return std::nullopt;
}

std::optional<in6_addr> Parse(const sockaddr& address) {
    if (address.sa_family == AF_INET) return Mapped(reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    if (address.sa_family == AF_INET6) return reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    return std::nullopt;
}

}  // namespace

OwnAddresses OwnAddresses::Read() {
    OwnAddresses own;
    own.m_AsksTheKernel = true;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return own;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        if (const std::optional<in6_addr> address = Parse(*entry->ifa_addr)) own.m_Addresses.push_back(*address);
    }
    return own;
}

OwnAddresses::OwnAddresses(std::initializer_list<std::string_view> addresses) {
    for (std::string_view text : addresses) {
        if (const std::optional<in6_addr> address = Parse(text)) m_Addresses.push_back(*address);
    }
}

bool OwnAddresses::Holds(std::string_view address) const {
    const std::optional<in6_addr> parsed = Parse(address);
    return parsed && Holds(*parsed);
}

bool OwnAddresses::Holds(const sockaddr& address) const {
    const std::optional<in6_addr> parsed = Parse(address);
    return parsed && Holds(*parsed);
}

bool OwnAddresses::Holds(const in6_addr& address) const {
    const bool isListed =
        std::ranges::any_of(m_Addresses, [&](const in6_addr& own) { return IN6_ARE_ADDR_EQUAL(&own, &address); });
    return isListed || (m_AsksTheKernel && IsDeliveredLocally(address));
}

}  // namespace engine
