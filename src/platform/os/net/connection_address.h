#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The IPv6 form of an IPv4 or IPv6 address in text, without brackets, so that both forms compare alike (an IPv4 one
/// becomes ::ffff:a.b.c.d); an IPv6 zone ("%eth0") is allowed. None for anything else.
std::optional<in6_addr> AsIpv6(std::string_view address);
/// The same for the host of an AF_INET or AF_INET6 socket address.
std::optional<in6_addr> AsIpv6(const sockaddr& address);

/// A connection's whole address, as the kernel's routing may tell connections apart: a policy rule may send a
/// destination port, a source port or a protocol elsewhere than the destination alone would go ("ip rule add dport
/// 9016 lookup 107"). What the connection does not have yet is left out.
struct ConnectionAddress {
    /// Of a connection to this destination and port (0 for any), over TCP, from wherever the kernel picks.
    static ConnectionAddress To(const in6_addr& destination, std::uint16_t port = 0) {
        return {.destination = destination, .destinationPort = port};
    }
    /// Of a connection about to be made from `source` (its port, if it is bound, or none), over TCP. None for a
    /// socket address of another family.
    static std::optional<ConnectionAddress> Of(const sockaddr& destination, const sockaddr* source = nullptr);
    /// Of a connection that is made, in text, as the network library names its ends; over TCP. None where the
    /// destination is no address; a source that is none is left out.
    static std::optional<ConnectionAddress> Of(std::string_view destination, long destinationPort,
                                               std::string_view source, long sourcePort);

    in6_addr destination = {};  // an IPv4 address in its IPv6 form, as all are here
    std::uint16_t destinationPort = 0;
    std::optional<in6_addr> source;
    std::uint16_t sourcePort = 0;
    std::uint8_t protocol = IPPROTO_TCP;
};

}  // namespace engine
