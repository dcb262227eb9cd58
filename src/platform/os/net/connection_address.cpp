/*
 * Brings both ends of a connection into one form, an in6_addr with a host-order port, so that IPv4
 * and IPv6 can be compared alike. Both `Of` overloads convert through `AsIpv6`, one from socket
 * addresses, the other from text and plain port numbers. A destination that cannot be converted
 * gives no connection at all, while such a source only leaves its field empty.
 */
#include "platform/os/net/connection_address.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>

namespace engine {
namespace {

/// The IPv6 form of an IPv4 address.
in6_addr Mapped(const in_addr& ipv4) {
    in6_addr mapped = {};
    mapped.s6_addr[10] = 0xFF;
    mapped.s6_addr[11] = 0xFF;
    std::memcpy(&mapped.s6_addr[12], &ipv4, sizeof ipv4);
    return mapped;
}

std::uint16_t PortOf(const sockaddr& address) {
    if (address.sa_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.sa_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

bool IsUnspecified(const in6_addr& address) {
    static const in6_addr kMappedAny = Mapped(in_addr{INADDR_ANY});
    return IN6_IS_ADDR_UNSPECIFIED(&address) || IN6_ARE_ADDR_EQUAL(&address, &kMappedAny);
}

/// A port as the network library gives it; 0 for none.
std::uint16_t AsPort(long port) {
    // The range is checked before the cast, which would otherwise wrap 65616 to 80.
    return port > 0 && port <= UINT16_MAX ? static_cast<std::uint16_t>(port) : 0;
}

}  // namespace

std::optional<in6_addr> AsIpv6(std::string_view address) {
    // The zone is dropped, so "fe80::1%eth0" and "fe80::1%eth1" give the same result.
    const std::string host(address.substr(0, address.find('%')));
    in_addr ipv4 = {};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return Mapped(ipv4);
    in6_addr ipv6 = {};
    if (inet_pton(AF_INET6, host.c_str(), &ipv6) == 1) return ipv6;
    return std::nullopt;
}

std::optional<in6_addr> AsIpv6(const sockaddr& address) {
    if (address.sa_family == AF_INET) return Mapped(reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    if (address.sa_family == AF_INET6) return reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    return std::nullopt;
}

std::optional<ConnectionAddress> ConnectionAddress::Of(const sockaddr& destination, const sockaddr* source) {
    const std::optional<in6_addr> to = AsIpv6(destination);
    if (!to) return std::nullopt;
    ConnectionAddress connection = {.destination = *to, .destinationPort = PortOf(destination)};
    if (!source) return connection;
    // A socket bound to any address has its port, and the kernel picks its address as it connects.
    if (const std::optional<in6_addr> from = AsIpv6(*source); from && !IsUnspecified(*from)) connection.source = from;
    connection.sourcePort = PortOf(*source);
    return connection;
}

std::optional<ConnectionAddress> ConnectionAddress::Of(std::string_view destination, long destinationPort,
                                                       std::string_view source, long sourcePort) {
    const std::optional<in6_addr> to = AsIpv6(destination);
    if (!to) return std::nullopt;
    return ConnectionAddress{.destination = *to,
                             .destinationPort = AsPort(destinationPort),
                             .source = AsIpv6(source),
                             .sourcePort = AsPort(sourcePort)};
}

}  // namespace engine
