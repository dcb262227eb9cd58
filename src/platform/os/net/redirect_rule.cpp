/*
 * Judges each redirect twice: by its scheme and the number already followed, then by the addresses
 * that its host turned out to have. The second check compares scopes with the sender's, so it
 * passes everything until `SentBy` has been called.
 */
#include "platform/os/net/redirect_rule.h"

#include "platform/base/format.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 10;

}  // namespace

std::string RedirectRule::Against(std::string_view scheme) const {
    if (m_IsSecure && scheme != "https") return "a transfer begun on https stays on https";
    if (scheme != "http" && scheme != "https") return "only http and https are followed";
    // The count holds redirects already taken: with 9 the tenth passes, with 10 the next is
    // refused.
    if (m_Followed >= kMostRedirects) return Format("no more than {0} redirects are followed", kMostRedirects);
    return "";
}

bool RedirectRule::MayReach(const std::string& address, AddressScope scope) {
    if (!m_Sender || !IsNearer(scope, m_Sender->scope)) return true;
    m_Refusal = Format("it leads from {0}, a {1} address, to {2}, a {3} one", m_Sender->address,
                       DescribeScope(m_Sender->scope), address, DescribeScope(scope));
    return false;
}

bool RedirectRule::MayReachAll(const std::vector<std::string>& addresses, std::uint16_t port, const OwnAddresses& own) {
    // One refused address refuses the whole hop.
    for (const std::string& address : addresses) {
        const std::optional<in6_addr> parsed = AsIpv6(address);
        if (parsed && !MayReach(address, ScopeOfConnection(ConnectionAddress::To(*parsed, port), own))) return false;
    }
    return true;
}

}  // namespace engine
