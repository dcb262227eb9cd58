#pragma once

#include "platform/os/net/connection_address.h"

namespace engine {

/// Whether the kernel's routing would deliver this connection to this machine itself: an address of one of its
/// interfaces, one of a local route ("ip route add local 198.18.0.0/24 dev lo"), or one that a policy rule sends to
/// such a route by what else the connection has, its ports, its source or its protocol ("ip -6 rule add dport 9016
/// lookup 107"). False when the kernel cannot be asked.
bool IsDeliveredLocally(const ConnectionAddress& connection);

}  // namespace engine
