/*
 * Decides from environment variables which proxy a request goes through, if any. The exemption
 * list is consulted first, and a match ends the search with an empty result; otherwise the first
 * proxy variable that is set wins, even if it is empty. A host that parses as an address is
 * compared bit by bit with address entries, and any other host by its domain suffix, so no name is
 * ever resolved here. Nothing is cached: each call reads the environment again.
 */
#include "platform/os/net/environment_proxy.h"

#include <arpa/inet.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kSeparators = ", \t";

// Keeps unset (nullopt) apart from set but empty, since an empty value must stop the fallback to
// the next variable.
std::optional<std::string> Variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string_view WithoutBrackets(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') return host.substr(1, host.size() - 2);
    return host;
}

std::string_view WithoutTrailingDot(std::string_view name) {
    return name.ends_with('.') ? name.substr(0, name.size() - 1) : name;
}

/// An IPv4 or IPv6 address as its bytes, with how many there are (4 or 16).
struct Address {
    std::array<unsigned char, 16> bytes = {};
    int size = 0;
};

std::optional<Address> ParseAddress(std::string_view text) {
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string host(text);
    Address address;
    if (inet_pton(AF_INET, host.c_str(), address.bytes.data()) == 1) {
        address.size = 4;
    } else if (inet_pton(AF_INET6, host.c_str(), address.bytes.data()) == 1) {
        address.size = 16;
    } else {
        return std::nullopt;
    }
    return address;
}

/// Whether the first `bits` of both addresses agree.
bool SharesPrefix(const Address& a, const Address& b, int bits) {
    // An IPv4 address never matches an IPv6 one, and a length such as /33 for IPv4 or a negative
    // one matches nothing.
    if (a.size != b.size || bits < 0 || bits > a.size * 8) return false;
    const int whole = bits / 8;
    if (std::memcmp(a.bytes.data(), b.bytes.data(), whole) != 0) return false;
    const int rest = bits % 8;
    // Also keeps a full-length prefix from reading past the array: 128 bits give whole = 16.
    if (rest == 0) return true;
    const unsigned mask = 0xFFU << (8 - rest) & 0xFFU;
    return (a.bytes[whole] & mask) == (b.bytes[whole] & mask);
}

bool IsAddressNamed(const Address& host, std::string_view entry) {
    const size_t slash = entry.find('/');
    const std::optional<Address> named = ParseAddress(WithoutBrackets(entry.substr(0, slash)));
    if (!named) return false;
    // Without a slash all bits must agree.
    int bits = host.size * 8;
    if (slash != std::string_view::npos) {
        const std::string_view length = entry.substr(slash + 1);
        const auto [end, failure] = std::from_chars(length.data(), length.data() + length.size(), bits);
        if (failure != std::errc() || end != length.data() + length.size()) return false;
    }
    return SharesPrefix(host, *named, bits);
}

bool IsNameNamed(std::string_view host, std::string_view entry) {
    if (entry.starts_with('.')) entry.remove_prefix(1);
    entry = WithoutTrailingDot(entry);
    if (entry.empty() || entry.size() > host.size()) return false;
    const std::string name = ToLower(host);
    const std::string domain = ToLower(entry);
    if (name == domain) return true;
    // The dot keeps "myexample.org" from matching "example.org". The index cannot underflow: a
    // suffix of equal length would have been equal above.
    return name.ends_with(domain) && name[name.size() - domain.size() - 1] == '.';
}

}  // namespace

bool IsExemptFromProxy(std::string_view host, std::string_view list) {
    list = Trim(list);
    // Only a list that is "*" alone names all; among other entries it is compared as a plain name.
    if (list == "*") return true;
    host = WithoutBrackets(host);
    const std::optional<Address> address = ParseAddress(host);
    size_t position = 0;
    while (position < list.size()) {
        const size_t begin = list.find_first_not_of(kSeparators, position);
        if (begin == std::string_view::npos) break;
        // The last entry has no separator after it, so npos becomes the list's end.
        const size_t end = std::min(list.find_first_of(kSeparators, begin), list.size());
        const std::string_view entry = list.substr(begin, end - begin);
        position = end;
        if (address ? IsAddressNamed(*address, entry) : IsNameNamed(WithoutTrailingDot(host), entry)) return true;
    }
    return false;
}

std::string ProxyFromEnvironment(std::string_view scheme, std::string_view host) {
    const std::optional<std::string> exempt = Variable("no_proxy") ? Variable("no_proxy") : Variable("NO_PROXY");
    if (exempt && IsExemptFromProxy(host, *exempt)) return "";
    const std::string name = ToLower(scheme) + "_proxy";
    // Only the lower-case form for http: a web server hands a header "Proxy" to its scripts as HTTP_PROXY.
    std::optional<std::string> proxy = Variable(name);
    if (!proxy && name != "http_proxy") proxy = Variable(ToUpper(name));
    if (!proxy) proxy = Variable("all_proxy");
    if (!proxy) proxy = Variable("ALL_PROXY");
    return proxy.value_or("");
}

}  // namespace engine
