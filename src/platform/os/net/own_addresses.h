#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/os/net/connection_address.h"

namespace engine {

/// The addresses that reach this machine: a connection to any of them reaches it as one to loopback does, whatever
/// range the address lies in. An IPv4 address and its IPv6 form (::ffff:a.b.c.d) are one.
class OwnAddresses {
public:
    /// As the system has them at this moment: those of its own interfaces, and each that its routing delivers here,
    /// as a local route does, or a policy rule for a connection's ports, source or protocol. Read it again where an
    /// address added since must count.
    static OwnAddresses Read();

    /// Of these addresses in text; one that is no address is left out.
    explicit OwnAddresses(std::initializer_list<std::string_view> addresses = {});

    /// Of an IPv4 or IPv6 address in text, without brackets; an IPv6 zone ("%eth0") is allowed. Its routing is asked
    /// about as that of a TCP connection to it from any port.
    bool Holds(std::string_view address) const;
    /// Of an AF_INET or AF_INET6 socket address, and its port.
    bool Holds(const sockaddr& address) const;
    /// Of a connection's whole address: whether it reaches this machine.
    bool Holds(const ConnectionAddress& connection) const;

private:
    std::vector<in6_addr> m_Addresses;  // IPv4 ones in their IPv6 form
    bool m_AsksTheKernel = false;
};

}  // namespace engine
