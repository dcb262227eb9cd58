/*
 * Sorts addresses into scopes by matching their leading bits against fixed ranges, and ranks
 * scopes by nearness. Text and socket addresses are first reduced to a host-order number or an
 * in6_addr, from which `ScopeOfIpv4` or `ScopeOfIpv6` decides. The overloads that take
 * `OwnAddresses` ask it too and turn a hit into loopback.
 */
#include "platform/os/net/address_scope.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/os/net/own_addresses.h"

namespace engine {
namespace {

// `network` is in host byte order with every bit below the prefix zero; a stray low bit would keep
// the block from ever matching.
struct Block {
    std::uint32_t network;
    int prefixLength;
    AddressScope scope;
};

// What is not listed here is public.
constexpr std::array kIpv4Blocks = {
    Block{0x7F000000, 8, AddressScope::Loopback},
    Block{0x00000000, 8, AddressScope::Loopback},  // "this host": a connection to 0.0.0.0 reaches this machine
    Block{0xA9FE0000, 16, AddressScope::LinkLocal},
    Block{0x0A000000, 8, AddressScope::Private},
    Block{0xAC100000, 12, AddressScope::Private},
    Block{0xC0A80000, 16, AddressScope::Private},
    Block{0x64400000, 10, AddressScope::Private},  // shared by a carrier's customers, behind its translation
};

constexpr size_t kMappedPrefixSize = 12;
constexpr std::array<std::uint8_t, kMappedPrefixSize> kIpv4MappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

bool IsInBlock(std::uint32_t address, const Block& block) {
    const std::uint32_t mask = block.prefixLength == 0 ? 0 : ~std::uint32_t{0} << (32 - block.prefixLength);
    return (address & mask) == block.network;
}

AddressScope ScopeOfIpv4(std::uint32_t address) {
    for (const Block& block : kIpv4Blocks) {
        // The blocks do not overlap, so their order does not matter.
        if (IsInBlock(address, block)) return block.scope;
    }
    return AddressScope::Public;
}

AddressScope ScopeOfIpv6(const in6_addr& address) {
    const std::uint8_t* bytes = address.s6_addr;
    if (std::memcmp(bytes, kIpv4MappedPrefix.data(), kMappedPrefixSize) == 0) {
        std::uint32_t embedded = 0;
        std::memcpy(&embedded, bytes + kMappedPrefixSize, sizeof embedded);
        return ScopeOfIpv4(ntohl(embedded));
    }
    if (IN6_IS_ADDR_LOOPBACK(&address) || IN6_IS_ADDR_UNSPECIFIED(&address)) return AddressScope::Loopback;
    if (IN6_IS_ADDR_LINKLOCAL(&address)) return AddressScope::LinkLocal;
    // The mask drops the lowest bit, so first bytes 0xFC and 0xFD both match fc00::/7.
    if (IN6_IS_ADDR_SITELOCAL(&address) || (bytes[0] & 0xFE) == 0xFC) return AddressScope::Private;
    return AddressScope::Public;
}

}  // namespace

std::optional<AddressScope> ScopeOfAddress(std::string_view address) {
    // inet_pton accepts no zone, so "fe80::1%eth0" is cut to "fe80::1"; without a "%" the whole
    // text stays.
    const std::string host(address.substr(0, address.find('%')));
    in_addr ipv4 = {};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return ScopeOfIpv4(ntohl(ipv4.s_addr));
    in6_addr ipv6 = {};
    if (inet_pton(AF_INET6, host.c_str(), &ipv6) == 1) return ScopeOfIpv6(ipv6);
    return std::nullopt;
}

std::optional<AddressScope> ScopeOfAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        return ScopeOfIpv4(ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr));
    }
    if (address.sa_family == AF_INET6) return ScopeOfIpv6(reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    return std::nullopt;
}

std::optional<AddressScope> ScopeOfAddress(std::string_view address, const OwnAddresses& own) {
    const std::optional<AddressScope> scope = ScopeOfAddress(address);
    // Text that is no address stays without a scope, and `own` is not asked about it.
    return scope && own.Holds(address) ? AddressScope::Loopback : scope;
}

std::optional<AddressScope> ScopeOfAddress(const sockaddr& address, const OwnAddresses& own) {
    const std::optional<AddressScope> scope = ScopeOfAddress(address);
    return scope && own.Holds(address) ? AddressScope::Loopback : scope;
}

AddressScope ScopeOfConnection(const ConnectionAddress& connection, const OwnAddresses& own) {
    return own.Holds(connection) ? AddressScope::Loopback : ScopeOfIpv6(connection.destination);
}

std::string AddressText(const sockaddr& address) {
    // Large enough for either family; zeroed, so another family gives empty text.
    char text[INET6_ADDRSTRLEN] = {};
    if (address.sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    }
    return text;
}

const char* DescribeScope(AddressScope scope) {
    switch (scope) {
        case AddressScope::Public: return "public";
        case AddressScope::Private: return "private";
        case AddressScope::LinkLocal: return "link-local";
        case AddressScope::Loopback: return "loopback";
    }
    return "unknown";
}

// Strictly nearer: from public to private is 1 > 0, true; from private to link-local is 1 > 1,
// false.
bool IsNearer(AddressScope scope, AddressScope than) {
    const auto nearness = [](AddressScope of) {
        if (of == AddressScope::Public) return 0;
        return of == AddressScope::Loopback ? 2 : 1;
    };
    return nearness(scope) > nearness(than);
}

}  // namespace engine
