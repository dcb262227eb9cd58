#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

/// The addresses that reach this machine: a connection to any of them reaches it as one to loopback does, whatever
/// range the address lies in. An IPv4 address and its IPv6 form (::ffff:a.b.c.d) are one.
class OwnAddresses {
public:
    /// As the system has them at this moment: those of its own interfaces, and each that its routing delivers here,
    /// as a local route does. Read it again where an address added since must count.
    static OwnAddresses Read();

    /// Of these addresses in text; one that is no address is left out.
    explicit OwnAddresses(std::initializer_list<std::string_view> addresses = {});

    /// Of an IPv4 or IPv6 address in text, without brackets; an IPv6 zone ("%eth0") is allowed.
    bool Holds(std::string_view address) const;
    /// Of an AF_INET or AF_INET6 socket address.
    bool Holds(const sockaddr& address) const;

private:
    bool Holds(const in6_addr& address) const;

    std::vector<in6_addr> m_Addresses;  // IPv4 ones in their IPv6 form
    bool m_AsksTheKernel = false;
};

}  // namespace engine
