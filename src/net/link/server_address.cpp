/*
 * Turns a list of address texts into hosts and ports in random order. The texts are shuffled first
 * and parsed afterwards, so malformed ones drop out without disturbing the order of the rest.
 */
#include "net/link/server_address.h"

#include "platform/base/log.h"
#include "platform/base/math/random.h"
#include "platform/base/strings.h"

using namespace engine;

namespace {

constexpr int kHighestPort = 65535;

std::optional<ServerAddress> Parse(const std::string& url) {
    // The last colon counts, as an IPv6 host has colons of its own: "[::1]:8080" gives the host
    // "::1" and the port 8080.
    const size_t colon = url.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    // A port that is no number becomes 0, which the range check refuses.
    const int port = ParseInt(url.substr(colon + 1)).value_or(0);
    if (port <= 0 || port > kHighestPort) return std::nullopt;

    std::string host = url.substr(0, colon);
    const bool isBracketedIpv6 = host.starts_with('[') && host.ends_with(']');
    if (isBracketedIpv6) host = host.substr(1, host.size() - 2);
    return ServerAddress{host, port};
}

}  // namespace

std::vector<ServerAddress> ServerAddress::Shuffled(std::vector<std::string> urls) {
    const int count = static_cast<int>(urls.size());
    // Each place takes a random text from those not yet placed. The count is signed, so an empty
    // list gives -1 and no pass.
    for (int i = 0; i < count - 1; ++i) std::swap(urls[i], urls[Random::Range(i, count)]);

    std::vector<ServerAddress> addresses;
    for (const std::string& url : urls) {
        if (const auto address = Parse(url)) {
            addresses.push_back(*address);
        } else {
            Log::Error("The server address \"{0}\" is no host and port, and is skipped", url);
        }
    }
    return addresses;
}
