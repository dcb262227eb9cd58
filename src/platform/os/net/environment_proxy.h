#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The proxy that the environment names for a request of this scheme ("http", "https", ...) to this host (an IPv6
/// address in brackets or without), read as the network library and other programs read it: none when `no_proxy` (or
/// else `NO_PROXY`) names the host; else `SCHEME_proxy`, or its upper-case form for any scheme but http; else
/// `all_proxy`, or else `ALL_PROXY`. A variable that is set but empty names none. Empty for none.
std::string ProxyFromEnvironment(std::string_view scheme, std::string_view host);

/// Whether a `no_proxy` list names the host: "*" names all; each other entry, separated by commas or spaces, is a name
/// that also stands for the names below it (with or without a leading dot), an address, or a block of addresses
/// ("10.0.0.0/8", "fd00::/8").
bool IsExemptFromProxy(std::string_view host, std::string_view list);

}  // namespace engine
