#pragma once

#include <netinet/in.h>

namespace engine {

/// Whether the kernel's routing would deliver a packet for this address to this machine itself: an address of one
/// of its interfaces, or one of a local route ("ip route add local 198.18.0.0/24 dev lo"). An IPv4 address may come
/// in its IPv6 form (::ffff:a.b.c.d). False when the kernel cannot be asked.
bool IsDeliveredLocally(const in6_addr& address);

}  // namespace engine
