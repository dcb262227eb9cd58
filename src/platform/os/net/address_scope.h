#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/net/connection_address.h"

namespace engine {

class OwnAddresses;

/// How near to this machine an address lies. A transfer that a remote host may steer (by a redirect, or by a name
/// that resolves anew) must not be led from a farther address to a nearer one, where the player's own services and
/// network wait for requests that only they should send.
enum class AddressScope {
    Public,
    Private,    // 10/8, 172.16/12, 192.168/16, 100.64/10, fc00::/7, fec0::/10
    LinkLocal,  // 169.254/16, fe80::/10
    Loopback,   // 127/8, 0/8, ::1, ::; and, given `OwnAddresses`, each address of this machine
};

/// Of an IPv4 or IPv6 address in text, without brackets; an IPv6 zone ("%eth0") is allowed. None for anything else.
std::optional<AddressScope> ScopeOfAddress(std::string_view address);
/// Of an AF_INET or AF_INET6 socket address; none for another family.
std::optional<AddressScope> ScopeOfAddress(const sockaddr& address);
/// As above, and an address that `own` holds is loopback: it reaches this machine, whatever its range.
std::optional<AddressScope> ScopeOfAddress(std::string_view address, const OwnAddresses& own);
std::optional<AddressScope> ScopeOfAddress(const sockaddr& address, const OwnAddresses& own);
/// Of a connection's destination; loopback where `own` has the connection, by its whole address, reach this machine.
AddressScope ScopeOfConnection(const ConnectionAddress& connection, const OwnAddresses& own);
/// The socket address's host, as text.
std::string AddressText(const sockaddr& address);

/// "public", "private", "link-local" or "loopback".
const char* DescribeScope(AddressScope scope);

/// Private and link-local addresses count as equally near: both are the player's own network.
bool IsNearer(AddressScope scope, AddressScope than);

}  // namespace engine
